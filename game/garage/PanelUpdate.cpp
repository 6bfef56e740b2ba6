#include "game/garage/PanelUpdate.h"

#include "engine/core/GameObject.h"

PanelUpdate* PanelUpdate::self = nullptr;
std::vector<PanelUpdate::Opening> PanelUpdate::openings;

void PanelUpdate::OpenPanel(RoleType roleType, int roleI, bool free) {
    openings.push_back({roleType, roleI, free});
}

void PanelUpdate::Awake() {
    self = this;
}

void PanelUpdate::OnDestroy() {
    if (self == this) self = nullptr;
}

bool PanelUpdate::bePanelActive() {
    return self && self->gameObject().activeInHierarchy();
}
