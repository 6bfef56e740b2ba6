/*
 * Moves parentTF along its own forward axis, turning it first if the path kind asks for aiming.
 * SetStartMove must come before Update, which needs the speed and parent it sets.
 */
#include "game/player/BulletMovePath.h"

#include "game/core/Tool.h"

using namespace eng;

void BulletMovePath::SetStartMove(Transform* parent, Transform* target) {
    if (parent) parentTF = parent;
    if (target) {
        targetTF = target;
        // The position is taken once, so aiming does not follow a target that moves afterwards.
        targetPos = target->position();
    }
    curMoveSpeed = moveSpeed;
    Transform* p = parentTF.get();
    if (!p) return;
    lastPos = p->position();
    if (pathEnum == BulletPathEnum::ShootTrackStart) p->LookAt(targetPos);
}

void BulletMovePath::Update() {
    // Speed 10 with moveAspeed 5 reaches 20 after two seconds.
    curMoveSpeed += moveAspeed * Tool::deltaTime;
    Transform* p = parentTF.get();
    if (!p) return;
    if (pathEnum == BulletPathEnum::ShootTrackAlways) p->LookAt(targetPos);
    p->Translate(Vector3(0.f, 0.f, curMoveSpeed * Tool::deltaTime), Space::Self);
}

void BulletMovePath::UpdateRotate(Vector3 nextPos) {
    Transform* p = parentTF.get();
    if (!p) return;
    const float angle = Vector3::Angle(nextPos - lastPos, Vector3::forward());
    p->SetLocalEulerAngles(Vector3(-angle, 0.f, 0.f));
    lastPos = nextPos;
}
