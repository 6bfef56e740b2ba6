/*
 * Flies a pooled shell to a landing point fixed once at launch. OnEnable waits briefly, then
 * SetOff picks the point and starts either the steered routine or a pair of tweens. Scenery
 * contact or the timer hands the shell back, and OnDisable stops the motion and reports the end to
 * the tank.
 */
#include "game/player/FollowTSkillBullet.h"

#include "engine/content/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/Waits.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/tween/Tweens.h"
#include "game/core/Data.h"
#include "game/core/Pool.h"
#include "game/core/SoundEffectMgr.h"
#include "game/core/Tool.h"
#include "game/player/FollowT.h"
#include "game/player/Player.h"

#include <algorithm>

using namespace eng;

void FollowTSkillBullet::Awake() {
    MyTF = &transform();
}

void FollowTSkillBullet::OnEnable() {
    // The 0.01 s delay leaves time for SetCtrolMove to be called after spawning; SetOff then reads
    // those values.
    Tool::SetCoroutine(
        this,
        [this] {
            tempSpeed = isHaveSpeedAdd ? 10.f : MoveSpeed;
            SetOff();
        },
        0.01f, false);
}

void FollowTSkillBullet::SetCtrolMove(float speed, float moveZ) {
    MoveSpeed = speed;
    MoveDistanceZ = moveZ;
}

void FollowTSkillBullet::SetOff() {
    Data* d = Data::self;
    const Vector3 start = transform().position();
    tarPos = start;
    RaycastHit hit;
    // The ray finds the ground under the launch point, not under the landing point. If it misses,
    // the target lies 20 units below the start.
    if (Physics::Raycast(start, Vector3::down(), hit, 300.f, d ? d->sceneLayerMask : 0))
        tarPos.y = hit.point.y;
    else
        tarPos.y -= 20.f;
    const bool right = !Player::self || Player::self->isLookRight;
    // With a start z of 5 and MoveDistanceZ 10, the target z is 15 facing right and -5 facing
    // left. A missing player counts as facing right.
    tarPos.z += right ? MoveDistanceZ : -MoveDistanceZ;
    isMove = true;
    DistanceToTarget = Vector3::Distance(start, tarPos);
    if (isUseReal) {
        StartRoutine(SteeredFlight());
    } else {
        Transform& t = transform();
        const float half = MoveTm * 0.5f;
        const float downY = tarPos.y;
        // With MoveTm 1, a start y of 2 and MoveDistanceY 4, the shell rises to 6 in 0.5 s and
        // falls to the ground height in the next 0.5 s, while z runs evenly alongside for the full
        // second. The callback holds a Ref because the transform may be gone by then.
        Tweens::MoveY(t, start.y + MoveDistanceY, half)
            .SetEase(Ease::OutQuad)
            .OnComplete([ref = Ref<Transform>(&t), downY, half] {
                if (Transform* tt = ref.get()) Tweens::MoveY(*tt, downY, half).SetEase(Ease::InQuad);
            });
        Tweens::MoveZ(t, tarPos.z, MoveTm);
    }
    Tool::SetCoroutine(
        this, [this] { Pool::SetRecycleOrDestroy(&gameObject()); }, 3.f, false);
}

Routine FollowTSkillBullet::SteeredFlight() {
    while (isMove) {
        Transform& t = transform();
        const Vector3 to = tarPos - t.position();
        const float dist = to.magnitude();
        if (dist > 1e-5f) t.LookAt(tarPos);
        const float ratio = DistanceToTarget > 1e-5f ? std::min(1.f, dist / DistanceToTarget) : 0.f;
        // The tilt fades as the shell nears its target: -45 degrees at full distance is clamped to
        // -42, half the distance gives -22.5, and on arrival it is near 0.
        const float pitch = std::clamp(-45.f * ratio, -42.f, 42.f);
        t.Rotate(Vector3(pitch, 0.f, 0.f), Space::Self);
        if (dist < 0.5f) isMove = false;
        // The step is capped at the remaining distance, so a fast shell or a long frame cannot
        // carry it past the target.
        t.Translate(Vector3::forward() * std::min(tempSpeed * Tool::deltaTime, dist), Space::Self);
        co_await NextFrame{};
    }
}

void FollowTSkillBullet::Update() {
    // Only the steered flight uses tempSpeed. Starting at 10 with MoveSpeed 30, it takes about
    // 0.25 s to reach full speed.
    if (tempSpeed < MoveSpeed) tempSpeed += 80.f * Tool::deltaTime;
}

void FollowTSkillBullet::OnDisable() {
    // A pooled shell is reused, so tweens left running would drag it along the old arc on its next
    // launch.
    Tweens::Kill(&transform());
    isMove = false;
    if (FollowT* tank = FollowT::self) tank->OnSkillShellEnded(this);
}

void FollowTSkillBullet::OnTriggerEnter(Collider& other) {
    Data* d = Data::self;
    if (!d || other.gameObject().layer() != d->sceneLayer) return;
    if (d->objectPool && DeadEffect) d->objectPool->SetSpawn(DeadEffect, transform().position());
    Pool::SetRecycleOrDestroy(&gameObject());
    if (SoundEffectMgr* s = SoundEffectMgr::self; s && DeadAudioClip) s->SetPlayEffectAC(DeadAudioClip);
}

void FollowTSkillBullet::Register(TypeBuilder<FollowTSkillBullet>& t) {
    using B = FollowTSkillBullet;
    t.field("DeadEffect", &B::DeadEffect)
        .field("DeadAudioClip", &B::DeadAudioClip)
        .field("MoveSpeed", &B::MoveSpeed)
        .field("MoveDistanceZ", &B::MoveDistanceZ)
        .field("MoveDistanceY", &B::MoveDistanceY)
        .field("MoveTm", &B::MoveTm)
        .field("isUseReal", &B::isUseReal)
        .field("isHaveSpeedAdd", &B::isHaveSpeedAdd);
}
