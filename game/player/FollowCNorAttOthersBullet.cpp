/*
 * Flies forward and looks for enemies with a ray each frame, so it needs no target from the plane.
 * A hit adds to the live plane's angryvalue, hurts the Biont found from the collider's object
 * upward and recycles the bullet.
 */
#include "game/player/FollowCNorAttOthersBullet.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/core/Data.h"
#include "game/core/Pool.h"
#include "game/core/Tool.h"
#include "game/player/FollowC.h"

using namespace eng;

void FollowCNorAttOthersBullet::OnEnable() {
    bornTime = Tool::time;
}

void FollowCNorAttOthersBullet::Update() {
    const float step = attackspeed * Tool::deltaTime;
    transform().Translate(Vector3(0.f, 0.f, step), Space::Self);
    Data* d = Data::self;
    RaycastHit hit;
    // The ray starts at the position after the move and is one step long, so it looks ahead over
    // the next stretch: at 30 units a second and a frame of 0.02 seconds, 0.6 units. A frame with
    // no time passed casts nothing.
    if (d && step > 0.f &&
        Physics::Raycast(transform().position(), transform().forward(), hit, step, d->enemyLayerMask)) {
        GameObject* go = hit.collider ? &hit.collider->gameObject() : nullptr;
        if (go && go->layer() == d->enemyLayer) {
            if (FollowC* plane = FollowC::self) plane->angryvalue += plane->angryadd;
            if (Biont* b = go->GetComponentInParent<Biont>())
                b->SetReceiveAttack(hurtval, Vector3::zero(), false, HurtType::Red, 0.f, HurtEffectType::Normal);
            Pool::SetRecycleOrDestroy(&gameObject());
            return;
        }
    }
    if (Tool::time - bornTime >= lifeTime || !Biont::IsInCameraView(transform().position()))
        Pool::SetRecycleOrDestroy(&gameObject());
}
