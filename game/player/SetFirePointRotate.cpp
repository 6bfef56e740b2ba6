/*
 * Each frame eases the local rotation toward a pitch worked out from the hero's auto-attack enemy.
 * An invincible or off-camera enemy counts as none, and the direction then falls back to (0, 0,
 * 1), so the same slerp that aims also levels the part again.
 */
#include "game/player/SetFirePointRotate.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "game/core/Tool.h"
#include "game/level/CameraMgr.h"
#include "game/player/Player.h"

#include <algorithm>
#include <cmath>

using namespace eng;

void SetFirePointRotate::Awake() {
    myTF = &transform();
}

void SetFirePointRotate::Update() {
    Player* hero = Player::self;
    Biont* target = hero ? hero->AutoAttackEnemy.get() : nullptr;
    if (target && target->BeInvincible) target = nullptr;
    if (target && CameraMgr::self && !CameraMgr::self->IsInCameraView(target->transform().position())) target = nullptr;
    const Vector3 own = transform().position();
    if (!target) {
        TargetPos = Vector3(0.f, 0.f, 1.f);
    } else {
        const Vector3 c = target->getbodyCenterV3();
        // X is zero and the Z distance loses its sign, so only pitch comes out: an enemy 3 up and
        // 4 behind gives (0, 3, 4), just like one 4 in front.
        TargetPos = Vector3(0.f, c.y - own.y, std::fabs(c.z - own.z));
    }
    // LookRotation needs a direction, and a target at this very point would give a zero vector.
    if (TargetPos.sqrMagnitude() < 1e-12f) TargetPos = Vector3(0.f, 0.f, 1.f);
    // A 0.02 s frame covers 0.2 of the remaining turn; frames of 0.1 s or more complete it without
    // overshooting.
    const float k = std::clamp(Tool::deltaTime * 10.f, 0.f, 1.f);
    transform().SetLocalRotation(
        Quaternion::Slerp(transform().localRotation(), Quaternion::LookRotation(TargetPos), k));
}

void SetFirePointRotate::Register(TypeBuilder<SetFirePointRotate>&) {}
