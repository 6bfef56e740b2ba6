#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/garage/SettleBtnContrl.h"

// The level-fail screen. Only its role buttons are here so far.
class PanelGameFail : public eng::Behaviour {
public:
    static PanelGameFail* self;
    eng::Ref<SettleBtnContrl> settleBtnContrl;

    void Awake() override;
    void OnDestroy() override;

    static bool bePanelActive();
    // Finds the panel "PanelFail" once and shows it.
    static void OpenPanel();
};
