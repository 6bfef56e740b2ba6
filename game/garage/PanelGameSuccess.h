#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/core/RoleType.h"
#include "game/garage/SettleBtnContrl.h"
#include "game/ui/PanelBase.h"

class SettleReward;
class SettleStars;
class SettleTarget;
class ShowPlanes;
class ShowTanks;
class SortCompent;

// The level-clear screen. Opening it turns the won level into progress at once (the tried vehicle given back,
// the energy point refunded, rewards, progress and best stars saved, the result logged); then it reveals the
// result step by step, offers the double reward, and leads back to the garage through "Clear". It holds one
// counted pause while it is enabled.
class PanelGameSuccess : public PanelBase {
public:
    static constexpr const char* panelName = "PanelSuccess";
    static PanelGameSuccess* self;
    // Every opening asked for (the trace of the screen).
    static int openCalls;

    eng::Ref<eng::GameObject> titleTF;
    eng::Ref<SettleStars> settleStars;
    eng::Ref<eng::GameObject> panel_bgTF;
    eng::Ref<SettleTarget> settleTarget;
    eng::Ref<SettleReward> settleReward;
    eng::Ref<SortCompent> sortCompent;
    eng::Ref<SettleBtnContrl> settleBtnContrl;
    eng::Ref<eng::GameObject> roleShowTF;
    eng::Ref<ShowTanks> showTanks;
    eng::Ref<ShowPlanes> showPlanes;
    eng::Ref<eng::GameObject> partilceTF;
    eng::Ref<eng::GameObject> btnNextTF;
    eng::Ref<eng::GameObject> btnVipTF;
    eng::Ref<eng::GameObject> nextLevelTF;
    eng::Ref<eng::GameObject> passLevelTF;
    eng::Ref<eng::GameObject> btnUnLock;
    eng::Ref<eng::GameObject> btnUpLV;
    eng::Ref<eng::GameObject> btnRepair;
    eng::Ref<eng::GameObject> btnVip;
    eng::Ref<eng::GameObject> btnNext;
    eng::Ref<eng::GameObject> btnVideo;

    bool bePanelAni = false;
    bool bePanelAniOver = false;
    RoleType roleType = RoleType::T_Tank;
    int roleI = 0;
    int levelTargetStars = 0;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

    static void OpenPanel();
    static bool bePanelActive();
    void openPanel();
    // Redraws the suggested role; a plane or tank at the maximum level falls back to the one in use.
    void showSettlePushPay();
    // The next button and the phone's back key: back to the garage, after the forced video of the listed levels.
    void BtnBack() override;
    void BtnVip();
    void ShowPushGift();
    void OnClickToShowVideoDoubleReward();

    static void Register(eng::TypeBuilder<PanelGameSuccess>& t);

protected:
    void OnButtonClick(eng::GameObject* go) override;

private:
    void updateGameData();
    void initPanelAni();
    eng::Routine Reveal();
    void ReturnToGarage();
    eng::Routine StartGoBackCapter();
    void DoubleRewardWatched(bool ok);
    bool pauseHeld_ = false;
    bool leaving_ = false;
};
