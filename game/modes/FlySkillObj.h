#pragma once
#include "engine/core/Behaviour.h"

// A craft of the plane's fly skill: it holds its place while it shoots, then, once its track delay has run out,
// releases the plane's invincibility and flies off along its forward axis, hurting the first enemy in its path.
class FlySkillObj : public eng::Behaviour {
public:
    float shootTime = 1.f;
    float curTrackDelayTime = 0.f;
    float trackSpeed = 25.f;
    int damage = 60;
    float lifeTime = 6.f;

    void OnEnable() override;
    void Update() override;

private:
    float bornTime = 0.f;
    bool tracking = false;
};
