#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/ui/UIMgrControl.h"
#include "game/ui/UiInterface.h"

#include <any>
#include <vector>

// The base of the panels UiPanelMgr opens by name. Its interface operations are final: a subclass may declare
// its own of the same names for calls made on it as such, but the manager, the click and the back key always
// reach these.
class UiPanelBase : public eng::Behaviour, public UiInterface {
public:
    bool BeCloseDestroy = false;
    eng::Ref<UIMgrControl> uiMgrControl;
    bool canClick = false;

    void OpenPanel(const std::vector<std::any>& objs) final;
    void ExitPanel() final;
    void OnButtonClick(eng::GameObject* obj) final;
    void BtnBack() final;

    // Each object's clicks go to OnButtonClick; the back key of the panel's UIMgrControl to BtnBack.
    void AddEventListener(const std::vector<eng::GameObject*>& objs);

    void OnDisable() override;

    static void Register(eng::TypeBuilder<UiPanelBase>& t);
};
