/*
 * Rewrites the world position every frame from the target's, so any other movement of this object
 * is overwritten while a target is set. Without one it stays where it is.
 */
#include "game/player/MoveWithObj.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"

using namespace eng;

void MoveWithObj::Awake() {
    myTF = &transform();
}

void MoveWithObj::SetTarget(Transform* tf) {
    targetTF = tf;
}

void MoveWithObj::Update() {
    Transform* target = targetTF.get();
    if (!target) return;
    // The offset does not turn with the target: (0, 2, 0) stays straight above it even when it
    // tilts.
    transform().SetPosition(target->position() + offectV3);
    if (beRotateBaseInTarget) transform().SetRotation(target->rotation());
}

void MoveWithObj::Register(TypeBuilder<MoveWithObj>& t) {
    t.field("targetTF", &MoveWithObj::targetTF)
        .field("offectV3", &MoveWithObj::offectV3)
        .field("beRotateBaseInTarget", &MoveWithObj::beRotateBaseInTarget);
}
