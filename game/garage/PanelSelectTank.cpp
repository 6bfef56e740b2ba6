#include "game/garage/PanelSelectTank.h"

#include "engine/core/GameObject.h"

PanelSelectTank* PanelSelectTank::self = nullptr;

void PanelSelectTank::Awake() {
    self = this;
}

void PanelSelectTank::OnDestroy() {
    if (self == this) self = nullptr;
}

bool PanelSelectTank::bePanelActive() {
    return self && self->gameObject().activeInHierarchy();
}
