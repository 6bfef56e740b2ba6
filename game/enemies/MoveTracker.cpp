/*
 * Steers a mover's transform towards a target until the two cross along z, then keeps it moving
 * straight ahead. SetInit stores the side the target starts on, and Update checks that side each
 * frame.
 */
#include "game/enemies/MoveTracker.h"

#include "engine/core/GameObject.h"
#include "game/core/Tool.h"

using namespace eng;

MoveTracker::MoveTracker(const MovePathInformation& from) : MovePathInformation(from) {}

void MoveTracker::SetInit(Transform* parentTF, Transform* trackerTF) {
    targetParentTF = parentTF;
    trackerTargetTF = trackerTF;
    tarckerObj = trackerTF ? trackerTF->gameObject().GetComponent<Biont>() : nullptr;
    BeLeft = parentTF && trackerTF && trackerTF->position().z < parentTF->position().z;
    BeLostTracker = !trackerTF;
}

void MoveTracker::Update() {
    if (moveASpeed != 0.f) moveSpeed += moveASpeed * Tool::deltaTime;
    Transform* self = targetParentTF.get();
    if (!self) return;
    Transform* tracked = trackerTargetTF.get();
    if (!tracked) BeLostTracker = true;
    if (!BeLostTracker) {
        const float d = tracked->position().z - self->position().z;
        // Passing shows as a sign change of d: a mover at z 10 with its target at 4 has BeLeft
        // true and d -6, so the first positive d ends the homing.
        if ((BeLeft && d > 0.f) || (!BeLeft && d < 0.f))
            BeLostTracker = true;
        else
            self->LookAt(tracked->position());
    }
    self->SetPosition(self->position() + self->forward() * (moveSpeed * Tool::deltaTime));
}

bool MoveTracker::BeCheckMoveEnd() {
    if (!beTargetDead) {
        const Biont* b = tarckerObj.get();
        beTargetDead = trackerTargetTF && (!b || b->isDead);
    }
    return beTargetDead;
}
