#include "game/garage/PanelTryUseRole.h"

#include "engine/core/GameObject.h"

PanelTryUseRole* PanelTryUseRole::self = nullptr;
std::vector<PanelTryUseRole::Opening> PanelTryUseRole::openings;

void PanelTryUseRole::Awake() {
    self = this;
}

void PanelTryUseRole::OnDestroy() {
    if (self == this) self = nullptr;
}

bool PanelTryUseRole::bePanelActive() {
    return self && self->gameObject().activeInHierarchy();
}

void PanelTryUseRole::OpenPanel(RoleType roleType, int roleI, bool buy, bool successPop,
                                std::function<void()> successAction, bool beStrong) {
    openings.push_back({roleType, roleI, buy, successPop, std::move(successAction), beStrong});
}
