/*
 * Asks the endless run for the next road when a collider on the player's layer enters, then
 * latches isTrigger so that later entries ask for nothing.
 */
#include "game/level/RoadCreatTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Collider.h"
#include "game/core/Data.h"
#include "game/modes/EndLessModeMgr.h"

using namespace eng;

void RoadCreatTrigger::Register(TypeBuilder<RoadCreatTrigger>& t) {
    t.field("isTrigger", &RoadCreatTrigger::isTrigger);
}

void RoadCreatTrigger::OnTriggerEnter(Collider& other) {
    const Data* d = Data::self;
    if (isTrigger || !d || other.gameObject().layer() != d->playerLayer) return;
    if (EndLessModeMgr* endless = EndLessModeMgr::Instance()) endless->OnLoadNextRoad();
    // Latched even when no endless run was there to ask.
    isTrigger = true;
}
