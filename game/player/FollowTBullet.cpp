/*
 * Moves the bullet forward each frame, reading skillattackspeed from the live tank, so a speed
 * change also affects bullets already in flight. Without a tank they stand still.
 */
#include "game/player/FollowTBullet.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "game/core/Tool.h"
#include "game/player/FollowT.h"

using namespace eng;

void FollowTBullet::Update() {
    FollowT* tank = FollowT::self;
    if (!tank) return;
    transform().Translate(Vector3::forward() * (static_cast<float>(tank->skillattackspeed) * Tool::deltaTime),
                          Space::Self);
}

void FollowTBullet::Register(TypeBuilder<FollowTBullet>&) {}
