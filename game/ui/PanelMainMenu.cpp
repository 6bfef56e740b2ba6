#include "game/ui/PanelMainMenu.h"

PanelMainMenu* PanelMainMenu::self = nullptr;

void PanelMainMenu::Awake() {
    self = this;
}

void PanelMainMenu::OnDestroy() {
    if (self == this) self = nullptr;
}
