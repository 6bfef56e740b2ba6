/*
 * Spawns one bullet in the first Update after being enabled and switches its own object off in the
 * next one. curNum carries that one-frame memory, and OnEnable resets it so that the object can be
 * shown again for another shot.
 */
#include "game/player/NormalAttack.h"

#include "engine/content/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "game/core/Biont.h"
#include "game/core/Data.h"
#include "game/core/Pool.h"

using namespace eng;

void NormalAttack::Awake() {
    biont = GetComponentInParent<Biont>();
}

void NormalAttack::OnEnable() {
    curNum = 0;
}

void NormalAttack::Update() {
    if (curNum > 0) {
        gameObject().SetActive(false);
        return;
    }
    // Counted before the checks below, so a missing pool or prefab still lets the object hide on
    // the next frame.
    ++curNum;
    Data* d = Data::self;
    if (!d || !d->objectPool || !bullet) return;
    const Biont* owner = biont.get();
    // The shot starts at the owner when there is one. An owner at (0, 0, 10) gives a spawn point
    // of (0, 1, 12).
    const Vector3 from = owner ? owner->transform().position() : transform().position();
    d->objectPool->SetSpawn(bullet, from + Vector3(0.f, 1.f, 2.f));
}

void NormalAttack::Register(TypeBuilder<NormalAttack>& t) {
    t.field("bullet", &NormalAttack::bullet);
}
