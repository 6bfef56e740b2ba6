/*
 * Fires a timed list of shots, using one countdown for both the opening delay and the waits
 * between shots. OnEnable rewinds the list, and Update moves through it until curAttackI passes
 * the end.
 */
#include "game/enemies/BossGroundAttack.h"

#include "engine/content/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/TypeBuilder.h"
#include "engine/math/Quaternion.h"
#include "game/core/Data.h"
#include "game/core/Pool.h"
#include "game/core/Tool.h"

using namespace eng;

void BossGroundAttack::OnEnable() {
    curAttackI = 0;
    attackInterValTm = AttackPreTm;
}

void BossGroundAttack::Update() {
    // The frame that uses up the countdown still returns, so a shot leaves on the following frame
    // and even zero waits give one shot per frame.
    if (attackInterValTm > 0.f) {
        attackInterValTm -= Tool::deltaTime;
        return;
    }
    if (curAttackI < 0 || curAttackI >= static_cast<int>(GroundAttacks.size())) return;
    const AttackArea& area = GroundAttacks[static_cast<size_t>(curAttackI)];
    const float a = Random::Range(area.minAttackAngle, area.maxAttackAngle);
    creatAngle = Vector3(a, 0.f, 0.f);
    const Transform* from = AttackPoint ? AttackPoint.get() : &transform();
    Pool* pool = Data::self ? Data::self->objectPool.get() : nullptr;
    // Without a pool or bullet nothing appears, but the area's wait still runs and the list moves
    // on.
    if (pool && area.BulletObj)
        pool->SetSpawn(area.BulletObj, from->position(), Quaternion::Euler(from->eulerAngles() + creatAngle));
    attackInterValTm = area.nextAttackTm;
    ++curAttackI;
}

void BossGroundAttack::Register(TypeBuilder<BossGroundAttack>& t) {
    t.field("GroundAttacks", &BossGroundAttack::GroundAttacks)
        .field("AttackPoint", &BossGroundAttack::AttackPoint)
        .field("AttackPreTm", &BossGroundAttack::AttackPreTm);
}
