#pragma once
#include "engine/core/Behaviour.h"

// The toast layer. Only the role level-up animation is here so far; requests are counted.
class PanelShowTips : public eng::Behaviour {
public:
    int roleUpLvAniCalls = 0;

    void ShowRoleUpLvAni() { ++roleUpLvAniCalls; }
};
