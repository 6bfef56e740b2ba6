/*
 * Prepares an actor's pitch and mirroring for a turning flight and keeps its speed up to date.
 */
#include "game/enemies/MoveCurve.h"

#include "game/core/Tool.h"

using namespace eng;

// Only the base part is copied. BeRotateOnPath stays false, so SetInit leaves the transform alone
// until it is set.
MoveCurve::MoveCurve(const MovePathInformation& from) : MovePathInformation(from) {}

MoveCurve::MoveCurve(float movespeed, float moveaspeed, float startrotate, float changerotate, float addrotate)
    : startRotate(startrotate), changeRotate(changerotate), addRotate(addrotate) {
    moveSpeed = movespeed;
    moveASpeed = moveaspeed;
}

void MoveCurve::SetInit(Transform* parentTF) {
    targetParentTF = parentTF;
    if (!parentTF || !BeRotateOnPath) return;
    const Vector3 e = parentTF->localEulerAngles();
    parentTF->SetLocalEulerAngles(Vector3(-startRotate, e.y, e.z));
    Vector3 s = parentTF->localScale();
    // The sign check keeps a repeated SetInit from mirroring the actor back.
    if (s.z > 0.f) {
        s.z = -s.z;
        parentTF->SetLocalScale(s);
    }
}

void MoveCurve::Update() {
    if (moveASpeed != 0.f) moveSpeed += moveASpeed * Tool::deltaTime;
}
