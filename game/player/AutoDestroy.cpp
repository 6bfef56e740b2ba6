/*
 * Waits out the duration in a routine begun by Start, then destroys the whole object, not just
 * this component.
 */
#include "game/player/AutoDestroy.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/Waits.h"

using namespace eng;

void AutoDestroy::Start() {
    StartRoutine(DestroyLater());
}

Routine AutoDestroy::DestroyLater() {
    co_await WaitSeconds{duration};
    Object::Destroy(&gameObject());
}

void AutoDestroy::Register(TypeBuilder<AutoDestroy>& t) {
    t.field("duration", &AutoDestroy::duration);
}
