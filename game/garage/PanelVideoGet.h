#pragma once
#include "engine/core/Behaviour.h"
#include "game/garage/GameItemData.h"

#include <functional>
#include <string>
#include <vector>

// The reward-list pop-up. Openings are kept until the pop-up itself is in.
class PanelVideoGet : public eng::Behaviour {
public:
    struct Opening {
        std::string tip;
        std::vector<GameItemData> itemDataList;
        bool beBtn = false;
        std::function<void()> callBack;
    };

    static std::vector<Opening> openings;

    static void OpenPanel(const std::string& tip, const std::vector<GameItemData>& itemDataList, bool beBtn,
                          std::function<void()> callBack);
};
