#include "game/core/GamePlayers.h"

#include "engine/core/GameObject.h"

GamePlayers* GamePlayers::self = nullptr;

void GamePlayers::Awake() {
    self = this;
    eng::Object::DontDestroyOnLoad(&gameObject());
}

void GamePlayers::OnDestroy() {
    if (self == this) self = nullptr;
}
