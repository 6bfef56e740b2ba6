/*
 * Deals one burst of damage at the moment the object is switched on. There is no per-frame work,
 * so hitting again means switching it off and on. OnEnable fixes the centre and the level-scaled
 * damage, gathers the distinct actors inside the sphere, then damages them and spawns the hit
 * effects. The screen shake and the sound come last and play even when nobody was hit.
 */
#include "game/enemies/Boss0_0Attack.h"

#include "engine/content/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/core/Biont.h"
#include "game/core/Data.h"
#include "game/core/Pool.h"
#include "game/core/SoundEffectMgr.h"
#include "game/enemies/Enemy.h"
#include "game/level/CameraMgr.h"

#include <algorithm>

using namespace eng;

void Boss0_0Attack::OnEnable() {
    RevisedAttackPoint = transform().position();
    CurDamage = Enemy::LevelValue(Damage, DamageAddWithLevel);
    for (const Ref<Transform>& t : KnifeLightTFs)
        if (Transform* light = t.get()) light->gameObject().SetActive(true);
    lastHits = 0;
    Data* d = Data::self;
    if (d && d->playerLayerMask != 0) {
        // One hit per actor, however many of its colliders are in reach.
        std::vector<Ref<Biont>> hit;
        for (Collider* c : Physics::OverlapSphere(RevisedAttackPoint, AttackDistance, d->playerLayerMask)) {
            Biont* b = c ? c->GetComponentInParent<Biont>() : nullptr;
            if (!b || std::any_of(hit.begin(), hit.end(), [b](const Ref<Biont>& h) { return h.get() == b; })) continue;
            hit.emplace_back(b);
        }
        // The damage runs in a second pass over Refs because an earlier hit may have removed an
        // actor gathered above, hence the second null check. The position is read before the
        // damage so that the effects appear where the actor stood.
        for (const Ref<Biont>& h : hit) {
            Biont* b = h.get();
            if (!b) continue;
            const Vector3 at = b->transform().position();
            b->SetReceiveAttack(CurDamage, Vector3::zero(), false, hurtType, DebuffTm, HurtEffectType::Normal);
            ++lastHits;
            if (d->objectPool)
                for (const PrefabRef& fx : attackEnemyEffectObjs)
                    if (fx) d->objectPool->SetSpawn(fx, at, Quaternion::identity(), nullptr, true);
        }
    }
    if (IsShackScreen && CameraMgr::self) CameraMgr::self->shakeScreen(ShakeType::shakeType1);
    if (attackSpeakACs && SoundEffectMgr::self) SoundEffectMgr::self->SetPlayEffectAC(attackSpeakACs);
}
