#include "game/garage/PanelGameSuccess.h"

#include "engine/core/GameObject.h"

PanelGameSuccess* PanelGameSuccess::self = nullptr;

void PanelGameSuccess::Awake() {
    self = this;
}

void PanelGameSuccess::OnDestroy() {
    if (self == this) self = nullptr;
}

int PanelGameSuccess::openCalls = 0;

void PanelGameSuccess::OpenPanel() {
    ++openCalls;
    if (self) self->gameObject().SetActive(true);
}

bool PanelGameSuccess::bePanelActive() {
    return self && self->gameObject().activeInHierarchy();
}
