#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/core/RoleType.h"
#include "game/ui/PanelBase.h"

class SettleBtnContrl;
class SettleReward;
class SettleTarget;
class ShowPlanes;
class ShowTanks;
class SortCompent;
class SpriteNumber;

// The results of an endless run: sends the level-result record, counts the driven distance up, and leaves for
// the endless goal again or for the garage, maybe through a rewarded video first.
class PanelEndLessSettle : public PanelBase {
public:
    static PanelEndLessSettle* self;
    static constexpr const char* panelName = "PanelEndLessSettle";
    // Openings asked for, also without a panel to show.
    static int openCalls;

    eng::Ref<eng::GameObject> LabelDistanceTF, panel_bgTF, btnNextTF, partilceTF, roleShowTF;
    eng::Ref<SpriteNumber> endLessDistance;
    eng::Ref<SettleTarget> settleTarget;
    // Kept hidden: an endless run pays in its chests, not here.
    eng::Ref<SettleReward> settleReward;
    eng::Ref<SortCompent> sortCompent;
    eng::Ref<SettleBtnContrl> settleBtnContrl;
    eng::Ref<ShowTanks> showTanks;
    eng::Ref<ShowPlanes> showPlanes;
    float distanceAniTM = 10.f;
    float distanceAniDelay = 0.05f;
    eng::Ref<eng::GameObject> btnUnLock, btnUpLV, btnRepair, btnNext, btnBack;
    RoleType roleType = RoleType::T_Tank;
    int roleI = 0;
    float distance = 0.f;
    // Where the last leave went: set once the garage or the goal panel was asked for.
    bool leftAgain = false;
    bool leaving = false;

    static void OpenPanel();
    static bool bePanelActive() { return IsShown(self); }
    // The count-up step for a run distance: distance / distanceAniTM, at least 1.
    static float CountStep(float runDistance, float aniTM);

    void openPanel();
    // Redraws the suggested role; a role at its top level gives way to the one in use.
    void showSettlePushPay();
    void BtnNext();
    void BtnBack() override;
    // The VIP button: the VIP tiers' panel.
    void BtnVip();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

protected:
    void OnButtonClick(eng::GameObject* go) override;

private:
    eng::Routine Present();
    eng::Routine CountDistance();
    void ShowPushGift();
    void BackToMenu(bool again);
    void StartReturn(bool again);
    eng::Routine StartGoBackCapter(bool again);
};
