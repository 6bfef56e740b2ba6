#pragma once
#include "engine/core/Behaviour.h"

// An attack object of a boss that stays live for a fixed game time after each showing and then switches itself
// off; the boss reads the switch-off as the end of the attack.
class AttackObjectLife : public eng::Behaviour {
public:
    float lifeTime = 1.f;
    // Runtime: game time left.
    float leftTime = 0.f;

    void OnEnable() override;
    void Update() override;
};
