#include "game/garage/PanelTankUpdate.h"

#include "engine/core/GameObject.h"

PanelTankUpdate* PanelTankUpdate::self = nullptr;

void PanelTankUpdate::Awake() {
    self = this;
}

void PanelTankUpdate::OnDestroy() {
    if (self == this) self = nullptr;
}

bool PanelTankUpdate::bePanelActive() {
    return self && self->gameObject().activeInHierarchy();
}
