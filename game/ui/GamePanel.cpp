#include "game/ui/GamePanel.h"

GamePanel* GamePanel::self = nullptr;

void GamePanel::Awake() {
    self = this;
}

void GamePanel::OnDestroy() {
    if (self == this) self = nullptr;
}
