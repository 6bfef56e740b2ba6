#pragma once
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/core/RoleType.h"
#include "game/garage/SettleBtnContrl.h"
#include "game/ui/PanelBase.h"

#include <string>

class SettleReward;
class SortCompent;
class ShowTanks;
class ShowPlanes;

// The PK result screen: writes the tank's durability back, pays the win or loss, adds the championship point,
// offers the double-reward video, suggests a tank or plane or a strengthen offer, and leaves for the garage or the
// PK entry screen.
class PanelBattleSettle : public PanelBase {
public:
    static constexpr const char* panelName = "PanelPKSettle";
    static PanelBattleSettle* self;
    // PK wins in a row.
    static int successNum;
    // Openings asked for, also without a panel to show.
    static int openCalls;

    eng::Ref<eng::GameObject> btnBack, btnContinue, btnBuy, btnUpdateLv, btnRepair, btnStrong, btnWatchVideo;
    eng::Ref<eng::GameObject> successParticle, success_back, fail_back, rewardObj;
    eng::Ref<eng::Text> rewardChampionshipPoint, rewardCoins;
    eng::Ref<SettleReward> settleReward;
    eng::Ref<SortCompent> sortCompent;
    eng::Ref<SettleBtnContrl> settleBtnContrl;
    eng::Ref<ShowTanks> showTanks;
    eng::Ref<ShowPlanes> showPlanes;
    eng::Ref<eng::GameObject> roleShowTF;
    eng::Ref<eng::Animator> backGroundAni;
    bool beSuccess = false;
    RoleType roleType = RoleType::T_Tank;
    int roleI = 0;
    bool bePanelAni = false;
    // Where the last leave went: true for the PK entry screen.
    bool leftToNext = false;

    static void OpenPanel(bool beSuccess);
    static bool bePanelActive();

    void openPanel(bool success);
    void SetShowStrong(bool beStrong);
    void BtnContinue();
    void BtnBack() override;
    void BtnStrong();
    void OnClickToWatchVideo();
    void BackToMenu(bool next);
    void showSettlePushPay();
    void ShowPushGift();
    bool ShowBtnStrong() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

    static void Register(eng::TypeBuilder<PanelBattleSettle>& t);

protected:
    void OnButtonClick(eng::GameObject* go) override;

private:
    void initPanelAni();
    void UpdateBackground();
    void VideoWatched();
    void StartReturn(bool next);
    eng::Routine showPanelAni();
    eng::Routine StartGoBackCapter(bool next);
    int CoinCount() const;
    bool pauseHeld_ = false;
    bool leaving_ = false;
    bool backLoopPending_ = false;
    // Points this result added, shown as "+N分".
    int pointsAdded_ = 0;
};
