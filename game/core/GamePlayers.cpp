/*
 * Publishes the live instance through `self`, keeps its object across scene loads and registers
 * the template lists by name.
 */
#include "game/core/GamePlayers.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"

GamePlayers* GamePlayers::self = nullptr;

void GamePlayers::Awake() {
    self = this;
    eng::Object::DontDestroyOnLoad(&gameObject());
}

void GamePlayers::OnDestroy() {
    // A newer copy may have taken over the pointer in Awake, so only its current holder clears it.
    if (self == this) self = nullptr;
}

void GamePlayers::Register(eng::TypeBuilder<GamePlayers>& t) {
    t.field("players", &GamePlayers::players)
        .field("followCs", &GamePlayers::followCs)
        .field("followTs", &GamePlayers::followTs)
        .field("playerCombination", &GamePlayers::playerCombination)
        .field("battleJudge", &GamePlayers::battleJudge)
        .field("battleAnimator", &GamePlayers::battleAnimator);
}
