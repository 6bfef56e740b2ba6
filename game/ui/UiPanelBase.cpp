/*
 * Gives a panel its open, close and back behaviour and wires its buttons. OpenPanel shows the
 * object and enables the back action; ExitPanel takes it off UiPanelMgr's list, when there is a
 * manager, and hides it either way. BtnBack goes through ExitPanel while canClick is set, and
 * OnDisable destroys the object when BeCloseDestroy is set.
 */
#include "game/ui/UiPanelBase.h"

#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "game/ui/EventTriggerListener.h"
#include "game/ui/UiPanelMgr.h"

#include <algorithm>

using namespace eng;

void UiPanelBase::OpenPanel(const std::vector<std::any>&) {
    canClick = true;
    gameObject().SetActive(true);
}

void UiPanelBase::ExitPanel() {
    if (UiPanelMgr* mgr = UiPanelMgr::Instance) {
        auto& list = mgr->panelListMgr;
        // Matched by object address, not name, and one entry goes per call: a panel listed twice
        // stays listed once.
        auto it =
            std::find_if(list.begin(), list.end(), [&](const Ref<GameObject>& o) { return o.get() == &gameObject(); });
        if (it != list.end()) list.erase(it);
    } else {
        Log::Warning("UiPanelBase: no panel manager to leave for ", gameObject().name());
    }
    gameObject().SetActive(false);
}

void UiPanelBase::OnButtonClick(GameObject*) {}

void UiPanelBase::BtnBack() {
    if (canClick) ExitPanel();
}

void UiPanelBase::AddEventListener(const std::vector<GameObject*>& objs) {
    for (GameObject* obj : objs)
        if (EventTriggerListener* listener = EventTriggerListener::Get(obj))
            listener->onClick = BindLive(this, &UiPanelBase::OnButtonClick);
    if (!uiMgrControl) uiMgrControl = GetComponent<UIMgrControl>();
    if (UIMgrControl* control = uiMgrControl.get()) control->SetBtnBack(BindLive(this, &UiPanelBase::BtnBack));
}

void UiPanelBase::OnDisable() {
    if (BeCloseDestroy) Object::Destroy(&gameObject());
}

void UiPanelBase::Register(eng::TypeBuilder<UiPanelBase>& t) {
    t.field("BeCloseDestroy", &UiPanelBase::BeCloseDestroy).field("canClick", &UiPanelBase::canClick);
}
