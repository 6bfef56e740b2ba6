#pragma once
#include "engine/core/Behaviour.h"

// The fly-section layout of the HUD. Only its banner requests are here so far; they are counted.
class FlyRunPanel : public eng::Behaviour {
public:
    int flyStartCalls = 0;
    int bossWarnCalls = 0;

    void SetShowFlyStart() { ++flyStartCalls; }
    void SetShowBossComeWarn() { ++bossWarnCalls; }
};
