#include "game/enemies/bomfar.h"

#include "engine/content/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/core/Waits.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/core/Biont.h"
#include "game/core/Data.h"
#include "game/core/Pool.h"
#include "game/core/SoundEffectMgr.h"
#include "game/core/Tool.h"
#include "game/enemies/Enemy.h"
#include "game/player/Player.h"

#include <algorithm>

using namespace eng;

void bomfar::Awake() {
    if (!MyTF) MyTF = &transform();
}

void bomfar::OnEnable() {
    if (SoundEffectMgr::self) SoundEffectMgr::self->SetPlayEffectAC(flyAC);
    const Vector3 from = transform().position();
    tarPos = from;
    RaycastHit hit;
    const int mask = Data::self ? Data::self->sceneLayerMask : Physics::kDefaultRaycastLayers;
    tarPos.y = Physics::Raycast(from, Vector3::down(), hit, GroundRayLength, mask, QueryTriggerInteraction::Ignore)
                   ? hit.point.y
                   : from.y - NoGroundDrop;
    if (Enemy::IsAlive(Player::self)) tarPos.z = Player::self->transform().position().z;
    isMove = true;
    DistanceToTarget = Vector3::Distance(from, tarPos);
    StartRoutine(Shoot());
}

Routine bomfar::Shoot() {
    Transform& tf = transform();
    while (isMove) {
        const float dist = Vector3::Distance(tf.position(), tarPos);
        if (dist > 0.f) tf.LookAt(tarPos);
        // The nose starts 42 degrees above the line to the target and comes down as the bomb closes in.
        const float fraction = DistanceToTarget > 0.f ? std::min(1.f, dist / DistanceToTarget) : 0.f;
        tf.Rotate(Vector3::right(), -std::min(fraction * 45.f, 42.f), Space::Self);
        if (dist < 0.5f) isMove = false;
        tf.Translate(Vector3::forward() * std::min(MoveSpeed * Tool::deltaTime, dist), Space::Self);
        if (isMove) co_await NextFrame{};
    }
}

void bomfar::OnTriggerEnter(Collider& other) {
    Data* d = Data::self;
    if (!d || !gameObject().activeInHierarchy()) return;
    const int layer = other.gameObject().layer();
    if (layer != d->playerLayer && layer != d->sceneLayer) return;
    if (layer == d->playerLayer)
        if (Biont* b = other.GetComponentInParent<Biont>())
            b->SetReceiveAttack(Enemy::LevelValue(attackhurtval, attacksadd), Vector3::zero(), false, attacktype, 0.f,
                                HurtEffectType::Normal);
    if (bomeffect) {
        if (d->objectPool) d->objectPool->SetSpawn(bomeffect, transform().position());
        if (SoundEffectMgr::self) SoundEffectMgr::self->SetPlayEffectAC(bomAC);
    }
    Pool::SetRecycleOrDestroy(&gameObject());
}
