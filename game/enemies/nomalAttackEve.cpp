#include "game/enemies/nomalAttackEve.h"

#include "engine/content/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "game/core/Data.h"
#include "game/core/Pool.h"
#include "game/core/SoundEffectMgr.h"
#include "game/enemies/Enemy.h"

using namespace eng;

Enemy* nomalAttackEve::Owner() {
    const Transform* parent = transform().parent();
    return parent ? parent->gameObject().GetComponentInParent<Enemy>() : nullptr;
}

Enemy* nomalAttackEve::docom() {
    if (SoundEffectMgr::self) SoundEffectMgr::self->SetPlayEffectAC(AttackAudioClip);
    Enemy* e = Owner();
    if (e && !e->isDead)
        if (GameObject* wave = e->waveEffect.get()) {
            wave->SetActive(false);
            wave->SetActive(true);
        }
    return e;
}

void nomalAttackEve::attack() {
    Enemy* e = docom();
    if (!e || e->isDead) return;
    Biont* target = e->attackobj.get();
    if (!Enemy::IsAlive(target)) return;
    target->SetReceiveAttack(e->AttackValue(), Vector3::zero(), false, e->attacktype, 0.f, HurtEffectType::Normal);
}

void nomalAttackEve::throwattack() {
    Enemy* e = docom();
    if (!e || e->isDead || !Enemy::IsAlive(e->attackobj.get())) return;
    const Transform* at = bulletpos.get();
    Data* d = Data::self;
    if (!bullet || !at || !d || !d->objectPool) return;
    d->objectPool->SetSpawn(bullet, at->position(), Quaternion::identity(), nullptr, true);
}

void nomalAttackEve::Enterscene() {
    Enemy* e = Owner();
    if (!e || e->isDead) return;
    Renderer* skin = e->bodyskin.get();
    if (!skin) return;
    skin->gameObject().SetActive(true);
    e->setcurstate();
}

void nomalAttackEve::walkaudio() {
    if (WalkAudioClip && SoundEffectMgr::self) SoundEffectMgr::self->SetPlayEffectAC(WalkAudioClip);
}
