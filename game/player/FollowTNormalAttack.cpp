/*
 * Spawns a pooled bullet whenever the object is enabled, so a further shot needs it disabled and
 * enabled again. Without a tank, Data, pool or bullet prefab nothing spawns; a tank lacking a
 * shootpoint fires from its own position.
 */
#include "game/player/FollowTNormalAttack.h"

#include "engine/content/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "game/core/Data.h"
#include "game/core/Pool.h"
#include "game/player/FollowT.h"

using namespace eng;

void FollowTNormalAttack::OnEnable() {
    FollowT* tank = FollowT::self;
    Data* d = Data::self;
    if (!tank || !d || !d->objectPool || !bullet) return;
    GameObject* point = tank->shootpoint.get();
    const Vector3 at = point ? point->transform().position() : tank->transform().position();
    if (GameObject* b = d->objectPool->SetSpawn(bullet, at)) b->SetActive(true);
}

void FollowTNormalAttack::Register(TypeBuilder<FollowTNormalAttack>& t) {
    t.field("bullet", &FollowTNormalAttack::bullet);
}
