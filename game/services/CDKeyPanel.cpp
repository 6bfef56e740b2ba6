/*
 * Runs the gift-code panel from its buttons and the back key. Enabling it empties the input and
 * pushes its close action on the shared stack; disabling it pops that stack. Confirming only hands
 * the text on, while closing deactivates the object, which in turn leads to the pop.
 */
#include "game/services/CDKeyPanel.h"

#include "engine/core/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "game/core/SoundEffectMgr.h"
#include "game/services/TarvicManager.h"
#include "game/ui/UiMgr.h"

#include <string>

using namespace eng;

namespace {
void PlayBack() {
    if (SoundEffectMgr* sound = SoundEffectMgr::self) sound->SetPlayEffectAC(sound->E_Btn_Back);
}
// Buttons are children of the panel: they go with it, so the listeners never outlive it.
template <class F> void Wire(const Ref<GameObject>& go, F fn) {
    if (go)
        if (Button* b = go->GetComponent<Button>()) b->onClick.AddListener(fn);
}
} // namespace

void CDKeyPanel::Awake() {
    Wire(btnOK, [this] { getCdKeyBack(); });
    Wire(btnClose, [this] { closePanel(); });
}

void CDKeyPanel::OnEnable() {
    // Clears the last code without running the field's change listeners.
    if (cdkeyInput) cdkeyInput->SetTextWithoutNotify("");
    if (UiMgr::self) {
        UiMgr::self->PanelAction.push_back(BindLive(this, &CDKeyPanel::closePanel));
    }
}

void CDKeyPanel::OnDisable() {
    // This removes whatever entry is last, not this panel's by name, so panels sharing the stack
    // must close in the reverse order of opening.
    if (UiMgr::self && !UiMgr::self->PanelAction.empty()) UiMgr::self->PanelAction.pop_back();
}

void CDKeyPanel::getCdKeyBack() {
    PlayBack();
    const std::string code = cdkeyInput ? cdkeyInput->text() : std::string();
    if (TarvicManager::self) TarvicManager::self->getCdKey(code);
}

void CDKeyPanel::closePanel() {
    PlayBack();
    gameObject().SetActive(false);
}

void CDKeyPanel::Register(eng::TypeBuilder<CDKeyPanel>& t) {
    t.field("cdkeyInput", &CDKeyPanel::cdkeyInput)
        .field("btnOK", &CDKeyPanel::btnOK)
        .field("btnClose", &CDKeyPanel::btnClose)
        .method("getCdKeyBack", &CDKeyPanel::getCdKeyBack)
        .method("closePanel", &CDKeyPanel::closePanel);
}
