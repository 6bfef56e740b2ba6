#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Text.h"
#include "game/core/Constant.h"
#include "game/services/LogmentItemEnum.h"
#include "game/ui/PanelBase.h"

#include <string>
#include <vector>

class LoginInAni;
class LoginReward;
class PanelInAni;

// The seven-day login: one reward per distinct day of the year on which it is claimed, seven per cycle; the
// seventh claim of the first cycle unlocks tank 2. A claim is doubled for VIPs or by a video. Days are the
// device's local days of the year.
class PanelSevenLogin : public PanelBase {
public:
    struct RewardDatas {
        Constant::T_IitemType rewardType = Constant::T_IitemType::Coins;
        LogmentItemEnum rewardEnum = LogmentItemEnum::Item_Coins;
        int rewardNums = 0;

        static void Register(eng::TypeBuilder<RewardDatas>& t);
    };

    static PanelSevenLogin* self;
    static constexpr const char* panelName = "PanelSevenLogin";
    static constexpr int kClaimsPerCycle = 7;
    // The tank the last claim of the first cycle unlocks.
    static constexpr int kFirstCycleTank = 2;
    static constexpr const char* kAlreadyTip = "您已领取，请明日继续！";
    static constexpr const char* kDoubleTip = "恭喜您获得双倍奖励！";

    static int loadCalls;
    static int saveCalls;
    static int saveGetLoginRewardNum;
    static int saveGetLoginRewardDay;
    static bool beGetFirstSevenDay;
    static int curRewardDayNum;
    static bool beCloseShowGift;

    std::vector<RewardDatas> rewardDatas;
    eng::Ref<PanelInAni> panelInAni;
    bool beInAniOver = false;
    bool beLoginInAni = false;
    eng::Ref<LoginInAni> loginInAni;
    eng::Ref<LoginReward> loginReward;
    eng::Ref<eng::Text> loginDaysTX;
    eng::Ref<eng::GameObject> btnGet;
    eng::Ref<eng::GameObject> btnVipGet;
    eng::Ref<eng::GameObject> btnBack;
    eng::Ref<eng::GameObject> btnBack1;

    static void getSevelLoginData();
    static void saveSevenLoginData();
    static int Today();
    // A claim can be made now: fewer than seven in the cycle, and none yet today (or none at all).
    static bool ClaimOpen();
    // The first-show chain's offer: opens the panel when a claim is open today; whether it did.
    static bool showSevenLogin();
    static void OpenPanel();
    static bool bePanelActive();
    // The progress line for n claims, claimed today or not.
    static std::string ProgressText(int n, bool claimedToday);

    void showLoginReward();
    void BtnReward(bool bedouble);
    void BtnVip();
    void OnClickToWatchVideo();
    void exitPanel();
    void BtnBack() override { exitPanel(); }

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

    static void Register(eng::TypeBuilder<PanelSevenLogin>& t);

protected:
    void OnButtonClick(eng::GameObject* go) override;

private:
    void ShowPushPayment();
};
