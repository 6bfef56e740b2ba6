#include "game/modes/FlySkillObj.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/core/Data.h"
#include "game/core/Pool.h"
#include "game/core/Tool.h"
#include "game/player/FollowC.h"

using namespace eng;

void FlySkillObj::OnEnable() {
    bornTime = Tool::time;
    tracking = false;
}

void FlySkillObj::Update() {
    const float age = Tool::time - bornTime;
    if (!tracking && age >= shootTime + curTrackDelayTime) {
        tracking = true;
        if (FollowC::self) FollowC::self->BeInvincible = false;
    }
    if (age >= lifeTime) {
        // A craft recycled before it tracked must not leave the plane invincible.
        if (!tracking && FollowC::self) FollowC::self->BeInvincible = false;
        Pool::SetRecycleOrDestroy(&gameObject());
        return;
    }
    if (!tracking) return;
    const float step = trackSpeed * Tool::deltaTime;
    Data* d = Data::self;
    RaycastHit hit;
    if (d && Physics::Raycast(transform().position(), transform().forward(), hit, step, d->enemyLayerMask)) {
        if (Biont* b = hit.collider ? hit.collider->gameObject().GetComponentInParent<Biont>() : nullptr)
            b->SetReceiveAttack(damage, Vector3::zero(), false, HurtType::Red, 0.f, HurtEffectType::Normal);
        Pool::SetRecycleOrDestroy(&gameObject());
        return;
    }
    transform().Translate(Vector3(0.f, 0.f, step), Space::Self);
}
