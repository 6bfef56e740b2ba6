#pragma once
#include "engine/core/Behaviour.h"

// The role buttons of a result screen. Redraw requests are counted until the buttons themselves are in.
class SettleBtnContrl : public eng::Behaviour {
public:
    int updateBtnCalls = 0;

    void updateBtn() { ++updateBtnCalls; }
};
