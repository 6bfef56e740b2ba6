/*
 * Logs an error under the piece's own name when lastRoad is unset at start; trigger is not
 * checked.
 */
#include "game/level/SingleRoad.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "game/level/RoadCreatTrigger.h"

using namespace eng;

void SingleRoad::Register(TypeBuilder<SingleRoad>& t) {
    t.field("lastRoad", &SingleRoad::lastRoad).field("trigger", &SingleRoad::trigger);
}

void SingleRoad::Start() {
    if (!lastRoad) Log::Error(gameObject().name(), "miss lastRoad");
}
