#include "game/shop/PanelGiftNoNormal.h"

#include "engine/core/GameObject.h"

PanelGiftNoNormal* PanelGiftNoNormal::self = nullptr;
std::vector<PanelGiftNoNormal::Opening> PanelGiftNoNormal::openings;

void PanelGiftNoNormal::Awake() {
    self = this;
}

void PanelGiftNoNormal::OnDestroy() {
    if (self == this) self = nullptr;
}

bool PanelGiftNoNormal::bePanelActive() {
    return self && self->gameObject().activeInHierarchy();
}

void PanelGiftNoNormal::OpenPanel(int sdkId, RoleType roleType, int roleI, std::function<void()> successAction) {
    openings.push_back({sdkId, roleType, roleI, std::move(successAction)});
}
