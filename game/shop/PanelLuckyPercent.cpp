/*
 * Opens one shared page for a given treasure kind and closes it by deactivating its object; self,
 * set on Awake, is what the static calls start from.
 */
#include "game/shop/PanelLuckyPercent.h"

#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"

using namespace eng;

PanelLuckyPercent* PanelLuckyPercent::self = nullptr;

void PanelLuckyPercent::Register(TypeBuilder<PanelLuckyPercent>& t) {
    t.base<PanelBase>()
        .field("btnBack", &PanelLuckyPercent::btnBack)
        .field("nomal", &PanelLuckyPercent::nomal)
        .field("special", &PanelLuckyPercent::special);
}

void PanelLuckyPercent::Awake() {
    self = this;
    AddEventListener({btnBack});
    SetControlPhoneBack();
}

void PanelLuckyPercent::OnDestroy() {
    // A newer instance may have put itself in self during its own Awake; the check keeps that
    // pointer.
    if (self == this) self = nullptr;
}

void PanelLuckyPercent::OpenPanel(int kind) {
    PanelLuckyPercent* panel = FindPanel(self, panelName);
    if (!panel) {
        Log::Error("PanelLuckyPercent: no panel \"", panelName, "\" under the UI canvas");
        return;
    }
    panel->gameObject().SetActive(true);
    // Kind 0 shows nomal, 1 shows special, and another value hides both.
    if (GameObject* g = panel->nomal.get()) g->SetActive(kind == 0);
    if (GameObject* g = panel->special.get()) g->SetActive(kind == 1);
}

bool PanelLuckyPercent::bePanelActive() {
    return IsShown(self);
}

void PanelLuckyPercent::OnButtonClick(GameObject* go) {
    PlayBtnBackSound();
    // The null test keeps a null go from matching an unset btnBack.
    if (go && go == btnBack.get()) BtnBack();
}

void PanelLuckyPercent::BtnBack() {
    gameObject().SetActive(false);
}
