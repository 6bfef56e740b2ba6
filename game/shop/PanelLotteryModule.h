#pragma once
#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/content/AssetRef.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Text.h"
#include "game/core/Constant.h"
#include "game/ui/PanelBase.h"

#include <string>
#include <vector>

class ShowCostBtn;

// One step of the wheel's cost ladder: it applies while fewer than needTime draws were made on the server day.
struct LotteryModuleNeedItem {
    Constant::T_IitemType itemType = Constant::T_IitemType::抽奖券_大抽奖;
    int needNum = 0; // 0: free
    int needTime = 0;

    static void Register(eng::TypeBuilder<LotteryModuleNeedItem>& t);
};

// One sector of the wheel: its reward and its weights for a player's first three, next three and later draws.
struct LotteryModuleRewardItem {
    Constant::T_IitemType itemType = Constant::T_IitemType::Coins;
    int getNum = 0;
    int getRate = 0;
    int getRate_I5 = 0;
    int getRate_I6 = 0;

    static void Register(eng::TypeBuilder<LotteryModuleRewardItem>& t);
};

enum class RotateState {
    None = 0,
    Reset = 1,
    Accelerate = 2,
    UniformSpeed = 3,
    SlowDown = 4,
    ReductionSpeed = 5,
    Adjust = 6,
    End = 7
};

// The six-sector lottery wheel. A draw's price climbs with the draws of the server day; the sector is chosen
// by weights that follow the lifetime draws, then the wheel spins until it stands under the pointer and pays.
class PanelLotteryModule : public PanelBase {
public:
    static PanelLotteryModule* self;
    static constexpr int kSectors = 6;
    // The sector of a player's very first draw, and the one paid instead of sector 0.
    static constexpr int kFirstDrawSector = 4;
    static constexpr int kFallbackSector = 5;
    static constexpr float kStopWindow = 5.f;
    static constexpr const char* kCapTip = "今日抽奖次数已达上限";

    static int lotteryLimitNum;
    static float lastLotteryDayTm;

    eng::Ref<eng::Transform> mRotateObj;
    eng::Ref<ShowCostBtn> costBtnTF;
    eng::Ref<eng::Animator> lotteryStartAni;
    eng::Ref<eng::GameObject> btnBack;
    eng::Ref<eng::GameObject> btnStart;
    eng::AssetRef<eng::AudioClip> lotteryOpenAudioClip;
    eng::AssetRef<eng::AudioClip> lotteryLoopAudioClip;
    eng::AssetRef<eng::AudioClip> lotteryEndAudioClip;
    eng::AssetRef<eng::AudioClip> lotteryGetAudioClip;
    eng::Ref<eng::Text> limitNum;
    std::vector<LotteryModuleRewardItem> rewardShown;
    std::vector<LotteryModuleNeedItem> needShown;

    bool bePlayeEnterAni = false;
    RotateState mState = RotateState::None;
    float rotateAngle = 0.f;
    int mRewardIndex = 0;
    std::string curDataTime = "0";
    bool beFirstLottery = false;
    int getHasLotteryNum = 0;
    int lotteryNeedIndex = 0;
    int allGetLotteryNumSum = 0;
    bool beHasGetFirstLottery = false;
    float _tmpRotateTime = 0.f;
    float _rotateSpeed = 0.f;
    int loopIndex = 0;
    float lasttime = 0.f;
    float accelerateUpSpeed = 0.5f;
    float accelerateDownSpeed = 0.5f;
    float maxRotateSpeed = 5.f;
    float minRotateSpeed = 0.5f;
    float keepSpeedTM = 2.f;

    static void OpenPanel() {}
    static bool bePanelActive();
    static bool CheckLotteryLimitNum();
    static void GetLotteryLimitNum();
    static void AddLotteryLimitNum();
    static void SetPaymentFailLottery() {}
    // Adds a reward of any kind: energy to the energy points, every other kind through the saved balances.
    static void GrantReward(Constant::T_IitemType kind, int count);

    void ShowPage();
    void BtnStart();
    void BtnBack() override;
    // The sector for a roll of 1 to 99 with the lifetime draws before this one; the first draw ever is decided
    // by the caller.
    int SectorForRoll(int roll) const;
    // The wheel's angle about z, in [0, 360).
    float WheelAngle() const { return wheelAngle_; }

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

    static void Register(eng::TypeBuilder<PanelLotteryModule>& t);

protected:
    void OnButtonClick(eng::GameObject* go) override;

private:
    bool CheckBeFirstLotteryInDay();
    void RefreshLotteryNeed();
    void updateLimitNum();
    void PayAndStart(const LotteryModuleNeedItem& step);
    void DealStartLotteryLogic();
    void CalcReward();
    void UpdateRotation(float dt);
    void RotateEnd();
    void GetLotteryReward();
    void SetWheelAngle(float angle);
    void PlayClip(const eng::AssetRef<eng::AudioClip>& clip) const;

    float wheelAngle_ = 0.f;
};
