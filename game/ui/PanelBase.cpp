/*
 * Routes a panel's button clicks and back key to its virtual handlers. Buttons go through
 * HandleClick, which checks canClick before calling OnButtonClick. The back key goes straight to
 * BtnBack, so that check does not cover it.
 */
#include "game/ui/PanelBase.h"

#include "engine/core/TypeBuilder.h"
#include "game/core/SoundEffectMgr.h"
#include "game/ui/EventTriggerListener.h"

using namespace eng;

PanelBase::~PanelBase() {
    // Set only by ClearWhenGone. It runs even for a panel that never woke, and empties the static
    // pointer only if that still points here.
    if (clearCache_) clearCache_();
}

void PanelBase::AddEventListener(const std::vector<GameObject*>& btns) {
    for (GameObject* btn : btns)
        if (EventTriggerListener* listener = EventTriggerListener::Get(btn))
            listener->onClick = BindLive(this, &PanelBase::HandleClick);
}

void PanelBase::AddEventListener(const std::vector<Ref<GameObject>>& btns) {
    std::vector<GameObject*> objs;
    objs.reserve(btns.size());
    for (const auto& b : btns)
        objs.push_back(b.get());
    AddEventListener(objs);
}

void PanelBase::SetControlPhoneBack() {
    // Looked up on the panel's own object once, then kept for later calls.
    if (!uiMgrControl) uiMgrControl = GetComponent<UIMgrControl>();
    UIMgrControl* control = uiMgrControl.get();
    if (!control) return;
    control->SetBtnBack(BindLive(this, &PanelBase::BtnBack));
}

void PanelBase::HandleClick(GameObject* go) {
    // Every handler refuses input while the entrance animation plays; refuse it here once for all.
    if (!canClick) return;
    OnButtonClick(go);
}

void PanelBase::PlayBtnBackSound() {
    if (SoundEffectMgr* sound = SoundEffectMgr::self) sound->SetPlayEffectAC(sound->E_Btn_Back);
}

void PanelBase::PlayBtnClickSound() {
    if (SoundEffectMgr* sound = SoundEffectMgr::self) sound->SetPlayEffectAC(sound->E_Btn_Click);
}

void PanelBase::Register(eng::TypeBuilder<PanelBase>& t) {
    t.field("canClick", &PanelBase::canClick);
}
