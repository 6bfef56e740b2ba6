/*
 * Each activation starts two timelines that meet only in dropPos: a turn tween that, once
 * complete, lets Update move the missile, and the DropBomb routine, which waits and then switches
 * the object off. Update stores the player's position on the first frame out of view, and the
 * routine reads whatever is stored when its wait ends. OnDisable undoes the pose so the same
 * object can be launched again.
 */
#include "game/enemies/BossDaoDanFly.h"

#include "engine/content/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/Waits.h"
#include "engine/tween/Tweens.h"
#include "game/core/Data.h"
#include "game/core/Pool.h"
#include "game/core/Tool.h"
#include "game/level/CameraMgr.h"
#include "game/player/Player.h"

using namespace eng;

namespace {

Pool* WorldPool() {
    return Data::self ? Data::self->objectPool.get() : nullptr;
}

} // namespace

void BossDaoDanFly::Awake() {
    myTF = &transform();
    startLocalPos = transform().localPosition();
}

void BossDaoDanFly::OnEnable() {
    isCreatSign = false;
    isCanFly = false;
    curMoveSpeed = moveSpeed;
    // Built from the world angles at launch, so the turn adds to the carrier's facing: an x of 10
    // with DeviationNum 30 ends at 40.
    const Vector3 to = transform().eulerAngles() + Vector3(DeviationNum, 0.f, 0.f);
    Ref<BossDaoDanFly> me = this;
    Tweens::Rotate(transform(), to, rotateTm, RotateMode::Fast).OnComplete([me] {
        if (BossDaoDanFly* m = me.get()) m->isCanFly = true;
    });
    StartRoutine(DropBomb());
}

Routine BossDaoDanFly::DropBomb() {
    // Counts from activation, not from the end of the turn: with the defaults, 0.3 s of the 2 s
    // goes on turning and 1.7 s on flying.
    co_await WaitSeconds{DelayCreatBoom};
    if (Pool* pool = WorldPool(); pool && hongYangPing)
        pool->SetSpawn(hongYangPing, dropPos + Vector3(0.f, 100.f, 0.f));
    gameObject().SetActive(false);
}

void BossDaoDanFly::Update() {
    if (!isCanFly) return;
    Transform& t = transform();
    t.SetPosition(t.position() + t.forward() * (curMoveSpeed * Tool::deltaTime));
    curMoveSpeed += Tool::deltaTime * acceleration;
    if (isCreatSign) return;
    CameraMgr* cam = CameraMgr::self;
    if (!cam || cam->IsInCameraView2(t.position())) return;
    // Set before the player check, so the exit is handled once per flight even when there is no
    // player to mark.
    isCreatSign = true;
    if (!Player::self) return;
    dropPos = Player::self->transform().position();
    if (Pool* pool = WorldPool(); pool && hongYangSign) pool->SetSpawn(hongYangSign, dropPos);
}

void BossDaoDanFly::OnDisable() {
    // A turn still running would set the flag on the next flight before its own turn. The pose is local: a
    // missile carried by a turned boss starts its next flight from its place on the boss, along its facing.
    Tweens::Kill(&transform());
    transform().SetLocalEulerAngles(Vector3::zero());
    transform().SetLocalPosition(startLocalPos);
}

void BossDaoDanFly::Register(TypeBuilder<BossDaoDanFly>& t) {
    using B = BossDaoDanFly;
    t.field("DeviationNum", &B::DeviationNum)
        .field("rotateTm", &B::rotateTm)
        .field("moveSpeed", &B::moveSpeed)
        .field("acceleration", &B::acceleration)
        .field("DelayCreatBoom", &B::DelayCreatBoom)
        .field("hongYangPing", &B::hongYangPing)
        .field("hongYangSign", &B::hongYangSign);
}
