#pragma once
#include "engine/core/Behaviour.h"

// The in-level HUD. Only the rebuild of its skill cooldowns is here so far; rebuilds are counted.
class GamePanel : public eng::Behaviour {
public:
    static GamePanel* self;

    int getSkillCDCalls = 0;

    void Awake() override;
    void OnDestroy() override;

    void GetSkillCD() { ++getSkillCDCalls; }
};
