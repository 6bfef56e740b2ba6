#include "game/garage/PanelUpdate.h"

#include "engine/core/GameObject.h"

PanelUpdate* PanelUpdate::self = nullptr;

void PanelUpdate::Awake() {
    self = this;
}

void PanelUpdate::OnDestroy() {
    if (self == this) self = nullptr;
}

bool PanelUpdate::bePanelActive() {
    return self && self->gameObject().activeInHierarchy();
}
