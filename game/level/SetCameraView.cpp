/*
 * Sends the zone's offsets to the level camera when the player's tank enters, once per enabling.
 * The isCollider latch carries this: OnEnable clears it and the first accepted entry sets it.
 */
#include "game/level/SetCameraView.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Collider.h"
#include "game/core/Data.h"
#include "game/level/CameraMgr.h"
#include "game/player/Player.h"

using namespace eng;

void SetCameraView::Register(TypeBuilder<SetCameraView>& t) {
    t.field("isDefault", &SetCameraView::isDefault)
        .field("CameraSetDeepth", &SetCameraView::CameraSetDeepth)
        .field("CameraSetWide", &SetCameraView::CameraSetWide)
        .field("CameraSetHeigh", &SetCameraView::CameraSetHeigh)
        .field("ViewTm", &SetCameraView::ViewTm);
}

void SetCameraView::OnEnable() {
    isCollider = false;
}

void SetCameraView::OnTriggerEnter(Collider& other) {
    if (isCollider) return;
    const Data* d = Data::self;
    // The layer alone is not enough: the Player component must sit on the same object as the
    // collider that entered.
    if (!d || other.gameObject().layer() != d->playerLayer || !other.gameObject().GetComponent<Player>()) return;
    // Height goes before width here, unlike the order of the fields.
    if (CameraMgr* cam = CameraMgr::self)
        cam->SetCameraMove(isDefault, CameraSetDeepth, CameraSetHeigh, CameraSetWide, ViewTm);
    isCollider = true;
}
