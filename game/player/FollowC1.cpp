/*
 * Holds the gun's yaw at 90 degrees; standing uses no roll, while attacking rolls it by ang plus
 * 90.
 */
#include "game/player/FollowC1.h"

using namespace eng;

void FollowC1::fixgunanglebystand() {
    SetGunEuler(Vector3(0.f, 90.f, 0.f));
}

void FollowC1::fixattackgunangle() {
    SetGunEuler(Vector3(0.f, 90.f, ang + 90.f));
}
