/*
 * Hides obj, then shows it through a delayed call.
 */
#include "game/player/Delay.h"

#include "engine/core/TypeBuilder.h"

using namespace eng;

void Delay::OnEnable() {
    if (GameObject* o = obj.get()) o->SetActive(false);
    // The string must match the method name given in Register.
    Invoke("DelayFunc", delayTime);
}

void Delay::DelayFunc() {
    if (GameObject* o = obj.get()) o->SetActive(true);
}

void Delay::Register(TypeBuilder<Delay>& t) {
    t.field("delayTime", &Delay::delayTime).field("obj", &Delay::obj).method("DelayFunc", &Delay::DelayFunc);
}
