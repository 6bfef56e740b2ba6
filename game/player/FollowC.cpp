#include "game/player/FollowC.h"

FollowC* FollowC::self = nullptr;

void FollowC::Awake() {
    self = this;
}

void FollowC::relife() {
    isDead = false;
    curHp = maxHp;
}

void FollowC::OnDestroy() {
    if (self == this) self = nullptr;
}
