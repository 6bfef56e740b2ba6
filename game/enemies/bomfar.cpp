/*
 * Gives the bomb's callbacks empty bodies.
 */
#include "game/enemies/bomfar.h"

void bomfar::Awake() {}
void bomfar::OnEnable() {}
void bomfar::OnTriggerEnter(eng::Collider&) {}
eng::Routine bomfar::Shoot() {
    // The co_return is what makes Shoot a coroutine.
    co_return;
}
