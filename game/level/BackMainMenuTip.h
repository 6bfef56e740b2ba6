#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/ui/PanelBase.h"

// The question before leaving a paused level: cancel goes back to the pause screen; leave returns to the garage
// (chapter and PK) or ends the endless run with its results.
class BackMainMenuTip : public PanelBase {
public:
    static BackMainMenuTip* self;
    static constexpr const char* panelName = "PanelBackMainMenuTip";

    eng::Ref<eng::GameObject> btnBack;
    eng::Ref<eng::GameObject> btnOK;

    void Awake() override;
    void OnDestroy() override;

    static void OpenPanel();
    static bool bePanelActive();
    // Cancel: hides, back to the pause screen.
    void BtnBack() override;
    void BtnOK();

    static void Register(eng::TypeBuilder<BackMainMenuTip>& t);

protected:
    void OnButtonClick(eng::GameObject* go) override;
};
