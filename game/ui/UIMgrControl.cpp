/*
 * Ties showing and hiding a panel to shared UI state. OnEnable takes a depth, reports the page and
 * pushes a back action; OnDisable undoes these steps under the same tests. Changing beSetDepth or
 * pathEnum while the panel is shown would unbalance them.
 */
#include "game/ui/UIMgrControl.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeBuilder.h"
#include "game/services/LogmentMgr.h"
#include "game/ui/UiDepth.h"
#include "game/ui/UiMgr.h"
#include "game/ui/UiPanelEvents.h"

using namespace eng;

void UIMgrControl::SetBtnBack(std::function<void()> back) {
    btnBackCall = std::move(back);
}

void UIMgrControl::BtnBack() {
    if (!btnBackCall) return;
    // Runs a copy, because the callback may call SetBtnBack and replace the function that is still
    // executing.
    auto call = btnBackCall;
    call();
}

void UIMgrControl::OnEnable() {
    UiPanelEvents::PanelShown(gameObject());
    if (beSetDepth && UiDepth::self) UiDepth::self->SetPanelDepthOrder(&gameObject());
    if (pathEnum != LogmentPathEnum::NONE) LogmentMgr::changeUIPath(pathEnum, true);
    if (UiMgr::self) {
        // Pushed even without a callback: the panel then absorbs the back key, and the pop in
        // OnDisable stays paired.
        UiMgr::self->PanelAction.push_back(BindLive(this, &UIMgrControl::BtnBack));
    }
}

void UIMgrControl::OnDisable() {
    UiPanelEvents::PanelHidden(gameObject());
    if (beSetDepth && UiDepth::self) UiDepth::self->PanelDepthOrder -= 1;
    if (pathEnum != LogmentPathEnum::NONE) LogmentMgr::changeUIPath(pathEnum, false);
    if (UiMgr::self && !UiMgr::self->PanelAction.empty()) UiMgr::self->PanelAction.pop_back();
    if (beCloseDeatroy) Object::Destroy(&gameObject());
}

void UIMgrControl::Register(eng::TypeBuilder<UIMgrControl>& t) {
    t.field("pathEnum", &UIMgrControl::pathEnum)
        .field("beSetDepth", &UIMgrControl::beSetDepth)
        .field("beCloseDeatroy", &UIMgrControl::beCloseDeatroy)
        .method("BtnBack", &UIMgrControl::BtnBack);
}
