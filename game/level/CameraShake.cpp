#include "game/level/CameraShake.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/Tool.h"

#include <cmath>

using namespace eng;

void CameraShake::OnEnable() {
    curTime = 0.f;
}

void CameraShake::Update() {
    curTime += Tool::deltaTime;
    if (curTime >= shakeTime || shakeTime <= 0.f) {
        gameObject().SetActive(false);
        return;
    }
    const float a = amplitude * (1.f - curTime / shakeTime);
    // A fixed pattern rather than random draws, so a shake never shifts the game's random sequence.
    transform().SetLocalPosition(Vector3(0.f, a * std::sin(curTime * 97.f), a * std::sin(curTime * 61.f + 1.3f)));
}

void CameraShake::OnDisable() {
    transform().SetLocalPosition(Vector3::zero());
}
