#include "game/player/Player.h"

Player* Player::self = nullptr;

void Player::Awake() {
    self = this;
}

void Player::OnDestroy() {
    if (self == this) self = nullptr;
}
