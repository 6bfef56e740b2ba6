/*
 * Hides the object at once and leaves the showing to a routine.
 */
#include "game/player/DelayAppear.h"

#include "engine/core/TypeBuilder.h"
#include "engine/core/Waits.h"

using namespace eng;

void DelayAppear::OnEnable() {
    if (GameObject* o = appearObj.get()) o->SetActive(false);
    StartRoutine(Appear());
}

Routine DelayAppear::Appear() {
    co_await WaitSeconds{delayAppearTM};
    // The reference is read again after the wait, as the object may be gone by then.
    if (GameObject* o = appearObj.get()) o->SetActive(true);
}

void DelayAppear::Register(TypeBuilder<DelayAppear>& t) {
    t.field("appearObj", &DelayAppear::appearObj).field("delayAppearTM", &DelayAppear::delayAppearTM);
}
