#include "game/services/PanelBanHao.h"

#include "engine/ui/Button.h"
#include "game/ui/UiMgr.h"

PanelBanHao* PanelBanHao::self = nullptr;

void PanelBanHao::Awake() {
    self = this;
    // The button is a child: it goes with this object, so the listener never outlives it.
    if (btnClose)
        if (auto* button = btnClose->GetComponent<eng::Button>()) button->onClick.AddListener([this] { exitPanel(); });
}

void PanelBanHao::OnDestroy() {
    if (self == this) self = nullptr;
}

void PanelBanHao::OpenPanel() {
    if (!self && UiMgr::self)
        if (eng::Transform* t = UiMgr::self->GetPanel(panelName)) self = t->gameObject().GetComponent<PanelBanHao>();
    if (self) self->openPanel();
}

bool PanelBanHao::bePanelActive() {
    return self && self->gameObject().activeInHierarchy();
}

void PanelBanHao::openPanel() {
    gameObject().SetActive(true);
}

void PanelBanHao::exitPanel() {
    gameObject().SetActive(false);
}
