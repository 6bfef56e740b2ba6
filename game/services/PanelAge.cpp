#include "game/services/PanelAge.h"

#include "engine/core/TypeBuilder.h"

PanelAge* PanelAge::self = nullptr;

void PanelAge::Awake() {
    self = this;
    AddEventListener({btnClose});
    SetControlPhoneBack();
}

void PanelAge::OnDestroy() {
    if (self == this) self = nullptr;
}

void PanelAge::OpenPanel() {
    // GetPanel shows a new copy as it loads; an instance that exists is left as it is.
    if (!self) FindPanel(self, panelName);
}

bool PanelAge::bePanelActive() {
    return IsShown(self);
}

void PanelAge::OnClose() {
    PlayBtnBackSound();
    // The object only goes at the end of the frame; forget it now so an opening in the same frame loads anew.
    if (self == this) self = nullptr;
    gameObject().SetActive(false);
    eng::Object::Destroy(&gameObject());
}

void PanelAge::OnButtonClick(eng::GameObject* go) {
    if (go && go == btnClose.get()) OnClose();
}

void PanelAge::Register(eng::TypeBuilder<PanelAge>& t) {
    t.base<PanelBase>().field("btnClose", &PanelAge::btnClose).method("OnClose", &PanelAge::OnClose);
}
