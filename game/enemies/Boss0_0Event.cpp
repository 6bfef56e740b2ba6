/*
 * Hands the call on to target while it is set, and drops it otherwise.
 */
#include "game/enemies/Boss0_0Event.h"

#include "game/enemies/Boss0_0.h"

void Boss0_0Event::playMoveAudio() {
    if (Boss0_0* b = target.get()) b->playMoveAudio();
}
