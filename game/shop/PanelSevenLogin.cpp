#include "game/shop/PanelSevenLogin.h"

#include "engine/core/TypeBuilder.h"

PanelSevenLogin* PanelSevenLogin::self = nullptr;
int PanelSevenLogin::loadCalls = 0;
int PanelSevenLogin::saveCalls = 0;

void PanelSevenLogin::getSevelLoginData() {
    ++loadCalls;
}

void PanelSevenLogin::saveSevenLoginData() {
    ++saveCalls;
}

bool PanelSevenLogin::showSevenLogin() {
    if (!rewardDue) return false;
    OpenPanel();
    return bePanelActive();
}

void PanelSevenLogin::OpenPanel() {
    if (FindPanel(self, panelName)) self->openPanel();
}

bool PanelSevenLogin::bePanelActive() {
    return IsShown(self);
}

void PanelSevenLogin::openPanel() {
    gameObject().SetActive(true);
}

void PanelSevenLogin::exitPanel() {
    gameObject().SetActive(false);
}

void PanelSevenLogin::Awake() {
    self = this;
    AddEventListener({btnBack});
    SetControlPhoneBack();
}

void PanelSevenLogin::OnDestroy() {
    if (self == this) self = nullptr;
}

void PanelSevenLogin::OnButtonClick(eng::GameObject* go) {
    PlayBtnBackSound();
    if (go && go == btnBack.get()) exitPanel();
}

void PanelSevenLogin::Register(eng::TypeBuilder<PanelSevenLogin>& t) {
    t.base<PanelBase>().field("btnBack", &PanelSevenLogin::btnBack).method("exitPanel", &PanelSevenLogin::exitPanel);
}
