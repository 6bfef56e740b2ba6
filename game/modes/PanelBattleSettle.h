#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/garage/SettleBtnContrl.h"

// The PK result screen. Only its role buttons are here so far.
class PanelBattleSettle : public eng::Behaviour {
public:
    static PanelBattleSettle* self;
    // PK wins in a row.
    static int successNum;
    eng::Ref<SettleBtnContrl> settleBtnContrl;

    void Awake() override;
    void OnDestroy() override;

    static bool bePanelActive();
    // Shows the strengthen button (and hides the role buttons) or the reverse.
    bool showStrong = false;
    void SetShowStrong(bool show) { showStrong = show; }
};
