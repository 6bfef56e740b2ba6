#include "game/ui/GamePanel.h"

#include "engine/core/GameObject.h"

GamePanel* GamePanel::self = nullptr;

void GamePanel::Awake() {
    self = this;
}

void GamePanel::OnDestroy() {
    if (self == this) self = nullptr;
}

bool GamePanel::bePanelActive() {
    return self && self->gameObject().activeInHierarchy();
}
