#pragma once
#include "engine/core/Behaviour.h"

// One of the level camera's shake objects: while shown it jitters about its rest place, dying away over
// shakeTime seconds of game time, then hides itself until the camera switches it on again.
class CameraShake : public eng::Behaviour {
public:
    float shakeTime = 0.4f;
    float amplitude = 0.3f;
    float curTime = 0.f;

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
};
