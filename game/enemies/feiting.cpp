/*
 * Gives the airship's callbacks and helpers empty bodies.
 */
#include "game/enemies/feiting.h"

void feiting::Awake() {}
void feiting::OnEnable() {}
void feiting::Update() {}
void feiting::turnbody() {}
void feiting::ThrowMonsters() {}
