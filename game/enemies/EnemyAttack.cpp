#include "game/enemies/EnemyAttack.h"

#include "engine/content/Prefab.h"
#include "engine/core/GameObject.h"
#include "game/core/Data.h"
#include "game/core/Pool.h"
#include "game/enemies/Enemy.h"

using namespace eng;

void EnemyAttack::Awake() {
    if (!enemy) enemy = GetComponentInParent<Enemy>();
}

void EnemyAttack::OnEnable() {
    Enemy* owner = enemy.get();
    Data* d = Data::self;
    if (!owner || !bullet || !d || !d->objectPool) return;
    const Transform* muzzle = owner->shootpoint.get();
    const Vector3 at = muzzle ? muzzle->position() : owner->getbodyCenterV3();
    // The bullet flies along its own back axis: with the owner's rotation a turned enemy shoots the way it faces.
    if (GameObject* b = d->objectPool->SetSpawn(bullet, at, owner->transform().rotation(), nullptr, true))
        b->SetActive(true);
}
