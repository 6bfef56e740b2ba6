/*
 * Rolls damage and aims once per launch, then flies straight and tests a small box around the
 * target each frame. OnEnable prepares a launch, with settarang turning the bullet; Update moves
 * it, lets atshoot settle a hit and otherwise retires it by age or view. The target is read from
 * the live plane each time, so a change of target in flight changes what the bullet can hit.
 */
#include "game/player/FollowCBullet.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/math/Quaternion.h"
#include "game/core/Data.h"
#include "game/core/Pool.h"
#include "game/core/Tool.h"
#include "game/player/FollowC.h"

#include <cmath>

using namespace eng;

void FollowCBullet::Awake() {
    tf = &transform();
}

void FollowCBullet::OnEnable() {
    bornTime = Tool::time;
    Data* d = Data::self;
    if (FollowC* plane = FollowC::self) {
        const float D = static_cast<float>(plane->GetDamage());
        const Data::PlayerProperty* p = d ? d->GetPlayerProperty(RoleType::T_Plane, d->curFollowCI) : nullptr;
        const float lo = p ? p->MinDamagePercent : 1.f;
        const float hi = p ? p->MaxDamagePercent : 1.f;
        // With D at 100 and percents of 0.9 and 1.1 the roll lies between 90 and 110. fmin and
        // fmax put the limits in order even if the table has them swapped.
        const float v = Random::Range(std::fmin(lo, hi) * D, std::fmax(lo, hi) * D);
        // Far beyond any balanced value, but a table typo must not overflow the cast.
        hurtval = static_cast<int>(std::fmax(-2.0e9f, std::fmin(2.0e9f, v)));
        tarpos = plane->existShootBiont ? plane->existShootBiont->GetShootTarPos() : Vector3::zero();
        isgetpos = plane->existShootBiont.get() != nullptr;
    }
    dir = Vector3(0.f, 0.f, 1.f);
    settarang();
}

void FollowCBullet::settarang() {
    FollowC* plane = FollowC::self;
    if (!plane || plane->shootpoint.empty() || !plane->shootpoint[0]) return;
    Biont* t = plane->existShootBiont.get();
    if (!t || t->isDead) return;
    const Vector3 p = t->GetShootTarPos();
    if (p == Vector3::zero()) return;
    const Vector3 m = plane->shootpoint[0]->transform().position();
    const float a = Vector3::Angle(p - m, dir);
    // Angle has no sign, and a positive turn about x tips the nose down, so a target above needs a
    // negative one. A target 45 degrees above and behind gives -135.
    tarang = p.y > m.y ? -a : a;
    transform().SetLocalRotation(Quaternion::Euler(tarang, 0.f, 0.f));
}

void FollowCBullet::Update() {
    transform().Translate(Vector3(0.f, 0.f, attackspeed * Tool::deltaTime), Space::Self);
    // A hit has already given the bullet back to the pool, so the frame ends here and does not
    // recycle it twice.
    if (atshoot()) return;
    if (Tool::time - bornTime >= lifeTime || !Biont::IsInCameraView(transform().position()))
        Pool::SetRecycleOrDestroy(&gameObject());
}

bool FollowCBullet::atshoot() {
    FollowC* plane = FollowC::self;
    Biont* t = plane ? plane->existShootBiont.get() : nullptr;
    if (!t) return false;
    const Vector3 p = t->GetShootTarPos();
    if (p == Vector3::zero()) return false;
    CapsuleCollider* c = t->GetCapsuleCollider();
    const float r = c ? c->radius : 0.f;
    const Vector3 b = transform().position();
    // Only z and y are compared, each within one capsule radius. Without a capsule r is 0 and only
    // an exact match counts.
    if (std::fabs(b.z - p.z) > r || std::fabs(b.y - p.y) > r) return false;
    plane->angryvalue += plane->angryadd;
    Data* d = Data::self;
    if (bulleteffect && d && d->objectPool) d->objectPool->SetSpawn(bulleteffect, p);
    if (hurtt == HurtType::NON) hurtt = HurtType::Red;
    t->SetReceiveAttack(hurtval, Vector3::zero(), false, hurtt, 0.f, HurtEffectType::Normal);
    Pool::SetRecycleOrDestroy(&gameObject());
    return true;
}
