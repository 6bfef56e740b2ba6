#pragma once
#include "game/services/WatchVideoType.h"

#include <vector>

// The birthday pack. Only its grant and opening are here so far; grants are counted, openings kept.
class PanelGiftVSTLW {
public:
    static int buyBackCalls;

    static void BuyBack();

    static std::vector<WatchVideoType> openCalls;
    static void OpenPanel(WatchVideoType type);
};
