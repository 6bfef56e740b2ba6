/*
 * Runs the start notice in two timed steps: openPanel shows ZG alone, then a delayed callback
 * swaps it for BH and the start button. Pressing the button hides the panel and sets a flag on the
 * main menu if that exists.
 */
#include "game/services/PanelBanHao.h"

#include "engine/core/TypeBuilder.h"
#include "game/core/Tool.h"
#include "game/ui/PanelMainMenu.h"

PanelBanHao* PanelBanHao::self = nullptr;

namespace {
// An unassigned reference is skipped.
void Shown(const eng::Ref<eng::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}
} // namespace

void PanelBanHao::Awake() {
    self = this;
    AddEventListener({btnStart});
}

void PanelBanHao::OnDestroy() {
    if (self == this) self = nullptr;
}

void PanelBanHao::OpenPanel() {
    if (FindPanel(self, panelName)) self->openPanel();
}

bool PanelBanHao::bePanelActive() {
    return IsShown(self);
}

void PanelBanHao::openPanel() {
    gameObject().SetActive(true);
    // All three are set on each opening, so a reused panel does not start in its final state.
    Shown(ZG, true);
    Shown(BH, false);
    Shown(btnStart, false);
    // Game time, so a paused game holds the notice.
    Tool::SetCoroutine(
        this,
        [this] {
            Shown(ZG, false);
            Shown(BH, true);
            Shown(btnStart, true);
        },
        kRevealDelay, false);
}

void PanelBanHao::BtnStart() {
    PlayBtnBackSound();
    // Hidden rather than destroyed, so self stays valid for another opening.
    gameObject().SetActive(false);
    if (PanelMainMenu::self) PanelMainMenu::self->beShowBanHaoBack = true;
}

void PanelBanHao::OnButtonClick(eng::GameObject* go) {
    if (go && go == btnStart.get()) BtnStart();
}

void PanelBanHao::Register(eng::TypeBuilder<PanelBanHao>& t) {
    t.base<PanelBase>()
        .field("ZG", &PanelBanHao::ZG)
        .field("BH", &PanelBanHao::BH)
        .field("btnStart", &PanelBanHao::btnStart)
        .method("BtnStart", &PanelBanHao::BtnStart);
}
