#include "game/garage/PanelSelectTank.h"

#include "engine/core/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "game/ui/PanelMainMenu.h"
#include "game/ui/UiMgr.h"

PanelSelectTank* PanelSelectTank::self = nullptr;

void PanelSelectTank::Awake() {
    self = this;
    // The button is a child: it goes with this object, so the listener never outlives it.
    if (btnBack)
        if (auto* button = btnBack->GetComponent<eng::Button>()) button->onClick.AddListener([this] { BtnBack(); });
}

void PanelSelectTank::OnDestroy() {
    if (self == this) self = nullptr;
}

bool PanelSelectTank::bePanelActive() {
    return self && self->gameObject().activeInHierarchy();
}

void PanelSelectTank::OpenPanel(bool showGoal, bool showEndlessGoal, bool showPkGoal) {
    if (!self && UiMgr::self)
        if (eng::Transform* t = UiMgr::self->GetPanel(panelName))
            self = t->gameObject().GetComponent<PanelSelectTank>();
    if (!self) return;
    self->beShowGoal = showGoal;
    self->beShowEndlessGoal = showEndlessGoal;
    self->beShowPkGoal = showPkGoal;
    self->gameObject().SetActive(true);
}

void PanelSelectTank::exitPanel() {
    gameObject().SetActive(false);
}

void PanelSelectTank::BtnBack() {
    exitPanel();
    PanelMainMenu::OpenPanel();
}

void PanelSelectTank::Register(eng::TypeBuilder<PanelSelectTank>& t) {
    t.field("btnBack", &PanelSelectTank::btnBack).method("BtnBack", &PanelSelectTank::BtnBack);
}
