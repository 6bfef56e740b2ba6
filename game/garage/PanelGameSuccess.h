#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/garage/SettleBtnContrl.h"

// The level-clear screen. Only its role buttons are here so far.
class PanelGameSuccess : public eng::Behaviour {
public:
    static PanelGameSuccess* self;
    eng::Ref<SettleBtnContrl> settleBtnContrl;

    void Awake() override;
    void OnDestroy() override;

    static bool bePanelActive();
    // Opens the level-clear screen.
    static void OpenPanel();
    static int openCalls;
};
