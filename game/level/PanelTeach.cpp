#include "game/level/PanelTeach.h"

#include "engine/core/GameObject.h"

PanelTeach* PanelTeach::self = nullptr;

void PanelTeach::Awake() {
    self = this;
}

void PanelTeach::OnDestroy() {
    if (self == this) self = nullptr;
}

bool PanelTeach::bePanelActive() {
    return self && self->gameObject().activeInHierarchy();
}
