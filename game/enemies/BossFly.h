#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/core/Biont.h"
#include "game/enemies/BossFlyState.h"

// The flying boss. Only its kind and aim point are here so far: the tank may target it while invincible.
class BossFly : public Biont {
public:
    eng::Ref<eng::Transform> shootTargetPoint;
    bool isInSky = true;

    // Whether the boss enters flying or on the ground.
    void SetBossFlyInSky(bool inSky) { isInSky = inSky; }
    BossFlyState curBossState = BossFlyState::T_Attack1;

    void SetAnimaParam(BossFlyState state) { curBossState = state; }

protected:
    const eng::Ref<eng::Transform>* GetShootTargetPoint() const override { return &shootTargetPoint; }
};
