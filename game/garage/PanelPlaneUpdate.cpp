#include "game/garage/PanelPlaneUpdate.h"

#include "engine/core/GameObject.h"

PanelPlaneUpdate* PanelPlaneUpdate::self = nullptr;

void PanelPlaneUpdate::Awake() {
    self = this;
}

void PanelPlaneUpdate::OnDestroy() {
    if (self == this) self = nullptr;
}

bool PanelPlaneUpdate::bePanelActive() {
    return self && self->gameObject().activeInHierarchy();
}
