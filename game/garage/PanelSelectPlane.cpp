#include "game/garage/PanelSelectPlane.h"

#include "engine/core/GameObject.h"

PanelSelectPlane* PanelSelectPlane::self = nullptr;

void PanelSelectPlane::Awake() {
    self = this;
}

void PanelSelectPlane::OnDestroy() {
    if (self == this) self = nullptr;
}

bool PanelSelectPlane::bePanelActive() {
    return self && self->gameObject().activeInHierarchy();
}

void PanelSelectPlane::OpenPanel(bool showGoal, bool showEndlessGoal, bool showPkGoal) {
    (void)showGoal;
    (void)showEndlessGoal;
    (void)showPkGoal;
    if (self) self->gameObject().SetActive(true);
}
