#include "game/level/PanelTeach.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"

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

void PanelTeach::Register(eng::TypeBuilder<PanelTeach>&) {}
