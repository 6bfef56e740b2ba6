#include "game/player/FollowC.h"

#include "game/player/Player.h"

FollowC* FollowC::self = nullptr;

void FollowC::Awake() {
    self = this;
}

void FollowC::OnDestroy() {
    if (self == this) self = nullptr;
}

void FollowC::setPlayerself(Player* player) {
    playerself = player;
}
