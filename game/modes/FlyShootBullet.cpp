/*
 * Flies a pooled bullet along its path and spends it on the first enemy it hits in view. Enabling
 * takes the plane's current damage, starts the path and moves the bullet to the plane's depth;
 * Update advances it and recycles it once it is out of view. A hit fills the plane's gauge, spawns
 * the effect, deals the damage and then recycles the bullet. Disabling restores the rotations
 * stored in Awake, ready for the next use.
 */
#include "game/modes/FlyShootBullet.h"

#include "engine/content/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "game/core/Biont.h"
#include "game/core/Data.h"
#include "game/core/Pool.h"
#include "game/core/Tool.h"
#include "game/player/FollowC.h"

#include <cmath>

using namespace eng;

namespace {

bool IsFlyTarget(const Collider& other) {
    return other.gameObject().CompareTag("Enemy") || other.gameObject().CompareTag("FlyEnemy");
}

} // namespace

void FlyShootBullet::Awake() {
    thisTF = &transform();
    if (const Transform* b = bulletTF.get()) localRotation = b->localRotation();
    eulerAngles = transform().eulerAngles();
    awake_ = true;
}

void FlyShootBullet::OnEnable() {
    // Damage is read at every launch, so a reused bullet follows the plane's present value.
    if (FollowC* plane = FollowC::self) attackDamage = plane->GetDamage();
    movePath.SetStartMove(&transform(), nullptr);
    Vector3 p = transform().position();
    if (FollowC* plane = FollowC::self) {
        p.x = plane->transform().position().x;
        transform().SetPosition(p);
    }
    const Camera* cam = Camera::main();
    // Taken after x was moved to the plane's depth, because the view checks need the distance at
    // which the bullet really flies: a plane at x = 0 and a camera at x = -30 give 30.
    distanceCamera = cam ? std::fabs(p.x - cam->transform().position().x) : 0.f;
}

void FlyShootBullet::Update() {
    movePath.Update();
    if (!Tool::CheckInCamera(&transform(), distanceCamera)) Recycle();
}

void FlyShootBullet::OnDisable() {
    // Before Awake has run, the stored rotations are mere defaults, and restoring them would
    // overwrite the authored pose.
    if (!awake_) return;
    if (Transform* b = bulletTF.get()) b->SetLocalRotation(localRotation);
    transform().SetEulerAngles(eulerAngles);
}

void FlyShootBullet::OnTriggerEnter(Collider& other) {
    // Recycle switches the object off, so further contacts of a spent bullet stop here and one
    // bullet hurts one target.
    if (!gameObject().activeInHierarchy() || !IsFlyTarget(other)) return;
    if (!Tool::CheckInCamera(&transform(), distanceCamera)) return;
    Biont* target = other.gameObject().GetComponentInParent<Biont>();
    if (!target) return;
    addAngryValue();
    AddBulletEffect(target);
    if (hurtt == HurtType::NON) hurtt = HurtType::Red;
    target->SetReceiveAttack(attackDamage, Vector3::zero(), false, hurtt, 0.f, HurtEffectType::Normal);
    Recycle();
}

void FlyShootBullet::addAngryValue() {
    if (FollowC* plane = FollowC::self) plane->addAngryValue(plane->angryadd);
}

void FlyShootBullet::AddBulletEffect(Biont* tfobj) {
    Data* d = Data::self;
    if (!DeadEffect || !tfobj || !d || !d->objectPool) return;
    // The effect sits at the damage point the target gives for the bullet's position, so this has
    // to run before the bullet is recycled.
    const Vector3 at = tfobj->GetDamagePosition(transform().position());
    if (GameObject* fx = d->objectPool->SetSpawn(DeadEffect, at)) fx->SetActive(true);
}

bool FlyShootBullet::CheckOutCamera() const {
    return !Tool::CheckIsOutOfCamera(&transform(), 1.f);
}

void FlyShootBullet::Recycle() {
    Pool::SetRecycleOrDestroy(&gameObject());
    gameObject().SetActive(false);
}
