#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeRegistry.h"
#include "game/core/RoleType.h"
#include "game/garage/SettleBtnContrl.h"
#include "game/ui/PanelBase.h"

class SettleTarget;
class ShowPlanes;
class ShowTanks;
class SortCompent;

// The defeat screen of a chapter level: gives back the vehicles that were only on trial, records the result,
// suggests a vehicle to unlock, upgrade or repair and, on leaving, returns to the garage through "Clear". It holds
// one counted pause while it is shown.
class PanelGameFail : public PanelBase {
public:
    static PanelGameFail* self;
    static constexpr const char* panelName = "PanelFail";

    eng::Ref<SortCompent> sortCompent;
    eng::Ref<SettleBtnContrl> settleBtnContrl;
    eng::Ref<SettleTarget> settleTarget;
    eng::Ref<ShowTanks> showTanks;
    eng::Ref<ShowPlanes> showPlanes;
    eng::Ref<eng::GameObject> btnUnLock;
    eng::Ref<eng::GameObject> btnUpLV;
    eng::Ref<eng::GameObject> btnRepair;
    eng::Ref<eng::GameObject> btnNext;
    eng::Ref<eng::GameObject> btnVip;
    eng::Ref<eng::GameObject> btnVideo;
    RoleType roleType = RoleType::T_Tank;
    int roleI = 0;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    static void OpenPanel();
    static bool bePanelActive();
    void openPanel();
    // Hides the panel, which lets go of its pause.
    void exitPanel();
    // Leaves for the garage (the phone's back key too), after the forced video of the listed levels.
    void BtnBack() override;
    void showDetials();
    void showSettlePushPay();

    static void Register(eng::TypeBuilder<PanelGameFail>& t);

protected:
    void OnButtonClick(eng::GameObject* go) override;

private:
    void Leave();
    eng::Routine ReturnToGarage();
    bool pauseHeld_ = false;
    bool leaving_ = false;
};
