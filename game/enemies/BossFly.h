#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/core/Biont.h"

// The flying boss. Only its kind and aim point are here so far: the tank may target it while invincible.
class BossFly : public Biont {
public:
    eng::Ref<eng::Transform> shootTargetPoint;
    bool isInSky = true;

    // Whether the boss enters flying or on the ground.
    void SetBossFlyInSky(bool inSky) { isInSky = inSky; }

protected:
    const eng::Ref<eng::Transform>* GetShootTargetPoint() const override { return &shootTargetPoint; }
};
