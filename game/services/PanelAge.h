#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/ui/PanelBase.h"

// The age-rating notice. Its template is shown as it loads; closing destroys it, so each opening is a fresh copy.
class PanelAge : public PanelBase {
public:
    static PanelAge* self;
    static constexpr const char* panelName = "PanelAge";

    eng::Ref<eng::GameObject> btnClose;

    static void OpenPanel();
    static bool bePanelActive();
    // The close button.
    void OnClose();

    void Awake() override;
    void OnDestroy() override;
    void BtnBack() override { OnClose(); }

    static void Register(eng::TypeBuilder<PanelAge>& t);

protected:
    void OnButtonClick(eng::GameObject* go) override;
};
