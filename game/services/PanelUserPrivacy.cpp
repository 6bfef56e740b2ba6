#include "game/services/PanelUserPrivacy.h"

#include "engine/core/GameObject.h"

PanelUserPrivacy* PanelUserPrivacy::self = nullptr;

void PanelUserPrivacy::Awake() {
    self = this;
}

void PanelUserPrivacy::OnDestroy() {
    if (self == this) self = nullptr;
}

bool PanelUserPrivacy::bePanelActive() {
    return self && self->gameObject().activeInHierarchy();
}
