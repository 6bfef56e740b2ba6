#pragma once
#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

// The plane's straight bullet: flies along its forward axis and hurts the first enemy its path meets. It goes
// back to its pool on the hit, once out of view or after its lifetime.
class FollowCNorAttOthersBullet : public eng::Behaviour {
public:
    float attackspeed = 30.f;
    int hurtval = 20;
    eng::Vector3 tarpos;
    bool isgetpos = false;
    float lifeTime = 2.f;

    void OnEnable() override;
    void Update() override;

private:
    float bornTime = 0.f;
};
