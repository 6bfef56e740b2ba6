#include "game/ui/GamePanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"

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

void GamePanel::Register(eng::TypeBuilder<GamePanel>&) {}
