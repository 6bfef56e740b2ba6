/*
 * Flies an actor in a straight line by splitting its speed into a y and a z part. SetInit must run
 * before Update, as it stores the transform and makes the first split.
 */
#include "game/enemies/MoveLine.h"

#include "game/core/Tool.h"

#include <cmath>

using namespace eng;

MoveLine::MoveLine(const MovePathInformation& from) : MovePathInformation(from) {}

MoveLine::MoveLine(float movespeed, float moveaspeed, float startrotate) {
    moveSpeed = movespeed;
    moveASpeed = moveaspeed;
    startRotate = Vector3(startrotate, 0.f, 0.f);
}

void MoveLine::SplitSpeed() {
    // A speed of 10 at 30 degrees splits into 5 upwards and about 8.66 along z.
    const float a = Tool::GetAngleToRadian(startRotate.x);
    moveSpeedY = moveSpeed * std::sin(a);
    moveSpeedZ = moveSpeed * std::cos(a);
}

void MoveLine::SetInit(Transform* parentTF) {
    targetParentTF = parentTF;
    if (parentTF && BeRotateOnPath) {
        parentTF->SetLocalEulerAngles(Vector3(-startRotate.x, startRotate.y, startRotate.z));
        Vector3 s = parentTF->localScale();
        if (s.z > 0.f) {
            s.z = -s.z;
            parentTF->SetLocalScale(s);
        }
    }
    SplitSpeed();
}

void MoveLine::Update() {
    if (moveASpeed != 0.f) {
        moveSpeed += moveASpeed * Tool::deltaTime;
        // The parts are stored, so a changed moveSpeed has no effect until they are split again.
        SplitSpeed();
    }
    Transform* t = targetParentTF.get();
    if (!t) return;
    Vector3 p = t->position();
    p.y += moveSpeedY * Tool::deltaTime;
    p.z += moveSpeedZ * Tool::deltaTime;
    t->SetPosition(p);
}
