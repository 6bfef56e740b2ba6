#include "game/services/PanelAge.h"

#include "engine/ui/Button.h"
#include "game/ui/UiMgr.h"

PanelAge* PanelAge::self = nullptr;

void PanelAge::Awake() {
    self = this;
    // The button is a child: it goes with this object, so the listener never outlives it.
    if (btnClose)
        if (auto* button = btnClose->GetComponent<eng::Button>()) button->onClick.AddListener([this] { exitPanel(); });
}

void PanelAge::OnDestroy() {
    if (self == this) self = nullptr;
}

void PanelAge::OpenPanel() {
    if (!self && UiMgr::self)
        if (eng::Transform* t = UiMgr::self->GetPanel(panelName)) self = t->gameObject().GetComponent<PanelAge>();
    if (self) self->openPanel();
}

bool PanelAge::bePanelActive() {
    return self && self->gameObject().activeInHierarchy();
}

void PanelAge::openPanel() {
    gameObject().SetActive(true);
}

void PanelAge::exitPanel() {
    gameObject().SetActive(false);
}
