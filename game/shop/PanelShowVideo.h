#pragma once
#include "engine/core/Behaviour.h"

// The video gift pop-up; only the day's opening count is here so far.
class PanelShowVideo : public eng::Behaviour {
public:
    static int VideoGiftShowTime;
};
