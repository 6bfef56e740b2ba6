/*
 * Turns the z movement of camera and tank into a signed speed for the scroller that Awake finds on
 * the same object.
 */
#include "game/level/BgMoveWithPlayer.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "game/level/CameraMgr.h"
#include "game/level/ChangeMaterialOffest.h"
#include "game/player/Player.h"

using namespace eng;

void BgMoveWithPlayer::Register(TypeBuilder<BgMoveWithPlayer>& t) {
    t.field("BgMoveZ", &BgMoveWithPlayer::BgMoveZ);
}

void BgMoveWithPlayer::Awake() {
    changeMaterialOffest = gameObject().GetComponent<ChangeMaterialOffest>();
}

void BgMoveWithPlayer::Update() {
    const Player* tank = Player::self;
    if (!tank) return;
    // A missing camera counts as standing still.
    const float camZ = CameraMgr::self ? CameraMgr::self->curMoveV3.z : 0.f;
    moveZ = camZ > 0.f ? BgMoveZ : -BgMoveZ;
    if (camZ == 0.f || tank->curMoveV3.z == 0.f) moveZ = 0.f;
    moveY = 0.f;
    // With BgMoveZ 0.05, a camera turning from forward to backward sends -0.05 once; further
    // frames send nothing.
    if (moveZ != oriMZ || oriMY != 0.f) {
        if (ChangeMaterialOffest* s = changeMaterialOffest.get()) s->setMove(moveZ, 0.f);
        oriMZ = moveZ;
        oriMY = 0.f;
    }
}
