#include "game/level/PanelGameFail.h"

#include "engine/core/GameObject.h"

PanelGameFail* PanelGameFail::self = nullptr;

void PanelGameFail::Awake() {
    self = this;
}

void PanelGameFail::OnDestroy() {
    if (self == this) self = nullptr;
}

bool PanelGameFail::bePanelActive() {
    return self && self->gameObject().activeInHierarchy();
}
