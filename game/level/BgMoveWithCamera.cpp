/*
 * Adds the product of two settings to the local height: 0.5 and 0.02 give 0.01 per frame, and a
 * zero in either holds the object still.
 */
#include "game/level/BgMoveWithCamera.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "game/level/CameraMgr.h"

using namespace eng;

void BgMoveWithCamera::Register(TypeBuilder<BgMoveWithCamera>& t) {
    t.field("bgMoveY", &BgMoveWithCamera::bgMoveY).field("moveY", &BgMoveWithCamera::moveY);
}

void BgMoveWithCamera::Update() {
    if (!CameraMgr::self) return;
    Vector3 p = transform().localPosition();
    p.y += bgMoveY * moveY;
    transform().SetLocalPosition(p);
}
