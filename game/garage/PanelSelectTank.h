#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/garage/TanksBtnCntrl.h"

// The tank selection screen. So far it opens by name, remembers how it was asked to open, and its back button
// returns to the title screen.
class PanelSelectTank : public eng::Behaviour {
public:
    static PanelSelectTank* self;
    static constexpr const char* panelName = "PanelSelectTank";
    eng::Ref<TanksBtnCntrl> tanksBtnContrl;
    eng::Ref<eng::GameObject> btnBack;
    bool beShowGoal = false;
    bool beShowEndlessGoal = false;
    bool beShowPkGoal = false;

    void Awake() override;
    void OnDestroy() override;

    static bool bePanelActive();
    static void OpenPanel(bool showGoal, bool showEndlessGoal, bool showPkGoal);
    void exitPanel();
    // Back to the title screen.
    void BtnBack();

    static void Register(eng::TypeBuilder<PanelSelectTank>& t);
};
