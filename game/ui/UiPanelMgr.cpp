/*
 * Finds or creates a panel under UiMgr's canvas, opens it through its UiInterface and appends it
 * to the open list. GetPanel returns null without a canvas or a template, and OpenPanel then logs
 * an error and leaves the list alone. Awake publishes the instance that UiPanelBase::ExitPanel
 * uses to take its panel off the list.
 */
#include "game/ui/UiPanelMgr.h"

#include "engine/content/Prefab.h"
#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "game/ui/UiInterface.h"
#include "game/ui/UiMgr.h"

using namespace eng;

UiPanelMgr* UiPanelMgr::Instance = nullptr;

void UiPanelMgr::Awake() {
    Instance = this;
    panelListMgr.clear();
}

void UiPanelMgr::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

Transform* UiPanelMgr::GetPanel(const std::string& panelName) {
    GameObject* canvas = UiMgr::self ? UiMgr::self->uiCanvas.get() : nullptr;
    if (!canvas) return nullptr;
    for (Transform* child : canvas->transform().children()) {
        GameObject& go = child->gameObject();
        // An object awaiting destruction can still be among the children; reusing it would open a
        // panel about to vanish.
        if (!go.destroyPending() && go.name() == panelName) return child;
    }
    auto prefab = Resources::TryLoad<Prefab>(std::string(UiPath) + panelName);
    if (!prefab) return nullptr;
    GameObject* copy = GameObject::Instantiate(*prefab, &canvas->transform());
    return copy ? &copy->transform() : nullptr;
}

void UiPanelMgr::OpenPanel(const std::string& panelName, const std::vector<std::any>& objs) {
    Transform* t = GetPanel(panelName);
    if (!t) {
        Log::Error("打开界面失败,请检查资源  panelName ==== ", panelName);
        return;
    }
    UiInterface* panel = nullptr;
    // UiInterface is no Behaviour, so it is found by a cross-cast; the first component that
    // implements it wins.
    for (Behaviour* b : t->gameObject().GetComponents<Behaviour>())
        if ((panel = dynamic_cast<UiInterface*>(b))) break;
    if (!panel) {
        Log::Error("UiPanelMgr: ", panelName, " has no panel component");
        return;
    }
    panel->OpenPanel(objs);
    panelListMgr.push_back(&t->gameObject());
}
