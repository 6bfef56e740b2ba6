#include "game/shop/PanelOnlineReward.h"

#include "engine/core/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "game/ui/UiMgr.h"

int PanelOnlineReward::loadCalls = 0;
PanelOnlineReward* PanelOnlineReward::self = nullptr;

void PanelOnlineReward::getOnlineRewardData() {
    ++loadCalls;
}

void PanelOnlineReward::Awake() {
    self = this;
    // The button is a child: it goes with this object, so the listener never outlives it.
    if (btnClose)
        if (auto* button = btnClose->GetComponent<eng::Button>()) button->onClick.AddListener([this] { exitPanel(); });
}

void PanelOnlineReward::OnDestroy() {
    if (self == this) self = nullptr;
}

void PanelOnlineReward::OpenPanel() {
    if (!self && UiMgr::self)
        if (eng::Transform* t = UiMgr::self->GetPanel(panelName))
            self = t->gameObject().GetComponent<PanelOnlineReward>();
    if (self) self->openPanel();
}

bool PanelOnlineReward::bePanelActive() {
    return self && self->gameObject().activeInHierarchy();
}

void PanelOnlineReward::openPanel() {
    gameObject().SetActive(true);
}

void PanelOnlineReward::exitPanel() {
    gameObject().SetActive(false);
}

void PanelOnlineReward::Register(eng::TypeBuilder<PanelOnlineReward>& t) {
    t.field("btnClose", &PanelOnlineReward::btnClose).method("exitPanel", &PanelOnlineReward::exitPanel);
}
