/*
 * Moves a shot straight ahead at constant speed until it hits an enemy in view or leaves the view,
 * and then returns it to the pool. The camera distance is measured once on enabling, which holds
 * only while the shot keeps its depth.
 */
#include "game/modes/FlySkillBullet.h"

#include "engine/content/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "game/core/Biont.h"
#include "game/core/Data.h"
#include "game/core/Pool.h"
#include "game/core/Tool.h"

#include <cmath>

using namespace eng;

void FlySkillBullet::Awake() {
    if (!myTF) myTF = &transform();
}

void FlySkillBullet::OnEnable() {
    const Camera* cam = Camera::main();
    distanceCamera = cam ? std::fabs(transform().position().x - cam->transform().position().x) : 0.f;
}

void FlySkillBullet::Update() {
    // The view test comes before the move, and the return keeps a recycled shot from being moved
    // again.
    if (!Tool::CheckInCamera(&transform(), distanceCamera)) {
        Recycle();
        return;
    }
    transform().Translate(Vector3(0.f, 0.f, moveSpeed * Tool::deltaTime), Space::Self);
}

void FlySkillBullet::OnTriggerEnter(Collider& other) {
    // A shot that has already hit is inactive, so a second contact deals no more damage.
    if (!gameObject().activeInHierarchy()) return;
    if (!other.gameObject().CompareTag("Enemy") && !other.gameObject().CompareTag("FlyEnemy")) return;
    if (!Tool::CheckInCamera(&transform(), distanceCamera)) return;
    Biont* target = other.gameObject().GetComponentInParent<Biont>();
    if (!target) return;
    if (hurtt == HurtType::NON) hurtt = HurtType::Red;
    target->SetReceiveAttack(attackDamage, Vector3::zero(), false, hurtt, 0.f, HurtEffectType::Normal);
    // The position is saved before Recycle gives the object away, so that the effect still appears
    // where the hit took place.
    const Vector3 at = transform().position();
    Recycle();
    if (Data* d = Data::self; d && d->objectPool && deathTF) d->objectPool->SetSpawn(deathTF, at);
}

void FlySkillBullet::Recycle() {
    Pool::SetRecycleOrDestroy(&gameObject());
    gameObject().SetActive(false);
}
