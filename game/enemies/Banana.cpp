/*
 * The callbacks do nothing, and ColliderPlayer always reports no hit.
 */
#include "game/enemies/Banana.h"

void Banana::Awake() {}
void Banana::OnEnable() {}
void Banana::Update() {}
bool Banana::ColliderPlayer() {
    return false;
}
