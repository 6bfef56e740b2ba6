#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/ui/UIMgrControl.h"
#include "game/ui/UiMgr.h"

#include <functional>
#include <string>
#include <vector>

// The base of every panel. A concrete panel adds a static `self` and template name, a static bePanelActive()
// and OpenPanel() (found through UiMgr::GetPanel while `self` is empty), binds its buttons with
// AddEventListener and its back key with SetControlPhoneBack when it wakes, overrides OnButtonClick and
// BtnBack, and clears `self` when it is destroyed. It is shown by activating its object and closed by
// deactivating it.
class PanelBase : public eng::Behaviour {
public:
    // Whether the panel takes its buttons; panels clear it while an entrance animation plays.
    bool canClick = true;
    eng::Ref<UIMgrControl> uiMgrControl;

    virtual void BtnBack() {}

    // Makes OnButtonClick the click handler of each button, replacing an earlier one.
    void AddEventListener(const std::vector<eng::GameObject*>& btns);
    void AddEventListener(const std::vector<eng::Ref<eng::GameObject>>& btns);
    // Makes BtnBack the back-key action of this panel's UIMgrControl, when it has one.
    void SetControlPhoneBack();

    // For a panel's static OpenPanel: its instance, looked up through the panel manager while `self` is empty.
    // A panel cached this way may never wake, so never run its destroy callback: it clears the cache when it goes.
    template <class P> static P* FindPanel(P*& self, const std::string& panelName) {
        if (!self && UiMgr::self)
            if (eng::Transform* t = UiMgr::self->GetPanel(panelName))
                if ((self = t->gameObject().GetComponent<P>())) self->ClearWhenGone(self);
        return self;
    }
    // The static cache that points at this panel is emptied when the panel is freed.
    template <class P> void ClearWhenGone(P*& cache) {
        P* const me = cache;
        clearCache_ = [&cache, me] {
            if (cache == me) cache = nullptr;
        };
    }
    ~PanelBase() override;
    // For a panel's static bePanelActive: the instance exists and is shown.
    static bool IsShown(const eng::Behaviour* self) { return self && self->gameObject().activeInHierarchy(); }

    static void Register(eng::TypeBuilder<PanelBase>& t);

protected:
    virtual void OnButtonClick(eng::GameObject* go) { (void)go; }
    // The common click sound, and the other one a few panels use.
    static void PlayBtnBackSound();
    static void PlayBtnClickSound();

private:
    void HandleClick(eng::GameObject* go);
    std::function<void()> clearCache_;
};
