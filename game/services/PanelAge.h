#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeBuilder.h"

// The age-rating notice. Opened by name from the panel manager; its close button hides it.
class PanelAge : public eng::Behaviour {
public:
    static PanelAge* self;
    static constexpr const char* panelName = "PanelAge";

    eng::Ref<eng::GameObject> btnClose;

    static void OpenPanel();
    static bool bePanelActive();
    void openPanel();
    void exitPanel();

    void Awake() override;
    void OnDestroy() override;

    static void Register(eng::TypeBuilder<PanelAge>& t) {
        t.field("btnClose", &PanelAge::btnClose).method("exitPanel", &PanelAge::exitPanel);
    }
};
