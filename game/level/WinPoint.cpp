/*
 * Wins the level when an object on the player layer that also has a Player component enters the
 * trigger; isCollider then blocks further entries until the next enabling.
 */
#include "game/level/WinPoint.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/core/Data.h"
#include "game/player/Player.h"
#include "game/ui/GamePanel.h"

void WinPoint::OnEnable() {
    isCollider = false;
}

void WinPoint::OnTriggerEnter(eng::Collider& other) {
    if (isCollider) return;
    Data* d = Data::self;
    eng::GameObject& go = other.gameObject();
    if (!d || go.layer() != d->playerLayer || !go.GetComponent<Player>()) return;
    d->isGameWin = true;
    if (GamePanel::self) GamePanel::self->showGameWin();
    isCollider = true;
}
