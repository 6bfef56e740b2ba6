#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeBuilder.h"

// The start notice with the game's licence number. Opened by name from the panel manager; its close button hides it.
class PanelBanHao : public eng::Behaviour {
public:
    static PanelBanHao* self;
    static constexpr const char* panelName = "PanelBanHao";

    eng::Ref<eng::GameObject> btnClose;

    static void OpenPanel();
    static bool bePanelActive();
    void openPanel();
    void exitPanel();

    void Awake() override;
    void OnDestroy() override;

    static void Register(eng::TypeBuilder<PanelBanHao>& t) {
        t.field("btnClose", &PanelBanHao::btnClose).method("exitPanel", &PanelBanHao::exitPanel);
    }
};
