/*
 * Runs a prize wheel: the prize is chosen first, then the wheel turns until it stops there and
 * pays. BtnStart checks cap and price, PayAndStart takes the cost, and DealStartLotteryLogic
 * counts the draw and picks the sector. Update feeds UpdateRotation, which walks mState from Reset
 * through Accelerate, UniformSpeed, SlowDown and Adjust back to None, where RotateEnd grants. Two
 * day counts run side by side: the cap follows the local date, the price ladder the server's.
 * mState and bePlayeEnterAni together lock both buttons.
 */
#include "game/shop/PanelLotteryModule.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/time/Clock.h"
#include "game/core/Data.h"
#include "game/core/GamePrefs.h"
#include "game/core/InitSet.h"
#include "game/core/SoundEffectMgr.h"
#include "game/garage/EnargyMgr.h"
#include "game/services/ConsumeLog.h"
#include "game/services/Logment.h"
#include "game/services/TarvicManager.h"
#include "game/shop/PanelLotteryGet.h"
#include "game/shop/PanelTicketTips.h"
#include "game/shop/SavedCount.h"
#include "game/ui/PanelShowTips.h"
#include "game/ui/ShowCostBtn.h"
#include "game/ui/UiMgr.h"

#include <algorithm>
#include <cmath>

using namespace eng;
using Kind = Constant::T_IitemType;

PanelLotteryModule* PanelLotteryModule::self = nullptr;
int PanelLotteryModule::lotteryLimitNum = 0;
float PanelLotteryModule::lastLotteryDayTm = 0.f;

namespace {

constexpr const char* kServerDayKey = "curDataTime_Lottery";
constexpr const char* kDayDrawsKey = "getHasLotteryNum";
constexpr const char* kLifetimeKey = "allGetLotteryNumSum";
constexpr const char* kFirstKey = "beHasGetFirstLottery";
constexpr const char* kCapKey = "lotteryLimitNum";
constexpr const char* kCapDayKey = "lastLotteryDayTm";

// Zero means that there is no cap, which is also the answer while InitSet is missing.
int Cap() {
    return InitSet::self ? InitSet::self->LimitLuckNum : 0;
}

// The server's date, or "0" while none is known: no reply yet ("") counts as no date.
std::string ServerDate() {
    const std::string date = TarvicManager::self ? TarvicManager::self->dataTime : std::string();
    return date.empty() ? std::string("0") : date;
}

// Brings an angle into a single positive turn: 725 becomes 5. fmod keeps the sign, so -30 stays
// negative and needs the extra 360 to become 330.
float Normalised(float angle) {
    float a = std::fmod(angle, 360.f);
    if (a < 0.f) a += 360.f;
    return a;
}

void Toast(const std::string& word) {
    if (UiMgr::self)
        if (PanelShowTips* tips = UiMgr::self->panelShowTips.get()) tips->ShowWordTips(word);
}

} // namespace

void LotteryModuleNeedItem::Register(TypeBuilder<LotteryModuleNeedItem>& t) {
    t.field("itemType", &LotteryModuleNeedItem::itemType)
        .field("needNum", &LotteryModuleNeedItem::needNum)
        .field("needTime", &LotteryModuleNeedItem::needTime);
}

void LotteryModuleRewardItem::Register(TypeBuilder<LotteryModuleRewardItem>& t) {
    t.field("itemType", &LotteryModuleRewardItem::itemType)
        .field("getNum", &LotteryModuleRewardItem::getNum)
        .field("getRate", &LotteryModuleRewardItem::getRate)
        .field("getRate_I5", &LotteryModuleRewardItem::getRate_I5)
        .field("getRate_I6", &LotteryModuleRewardItem::getRate_I6);
}

void PanelLotteryModule::Register(TypeBuilder<PanelLotteryModule>& t) {
    t.base<PanelBase>()
        .field("mRotateObj", &PanelLotteryModule::mRotateObj)
        .field("costBtnTF", &PanelLotteryModule::costBtnTF)
        .field("lotteryStartAni", &PanelLotteryModule::lotteryStartAni)
        .field("btnBack", &PanelLotteryModule::btnBack)
        .field("btnStart", &PanelLotteryModule::btnStart)
        .field("lotteryOpenAudioClip", &PanelLotteryModule::lotteryOpenAudioClip)
        .field("lotteryLoopAudioClip", &PanelLotteryModule::lotteryLoopAudioClip)
        .field("lotteryEndAudioClip", &PanelLotteryModule::lotteryEndAudioClip)
        .field("lotteryGetAudioClip", &PanelLotteryModule::lotteryGetAudioClip)
        .field("limitNum", &PanelLotteryModule::limitNum)
        .field("rewardShown", &PanelLotteryModule::rewardShown)
        .field("needShown", &PanelLotteryModule::needShown)
        .field("accelerateUpSpeed", &PanelLotteryModule::accelerateUpSpeed)
        .field("accelerateDownSpeed", &PanelLotteryModule::accelerateDownSpeed)
        .field("maxRotateSpeed", &PanelLotteryModule::maxRotateSpeed)
        .field("minRotateSpeed", &PanelLotteryModule::minRotateSpeed)
        .field("keepSpeedTM", &PanelLotteryModule::keepSpeedTM)
        .method("ShowPage", &PanelLotteryModule::ShowPage)
        .method("BtnStart", &PanelLotteryModule::BtnStart);
}

// ---- Daily cap (local days)

bool PanelLotteryModule::CheckLotteryLimitNum() {
    // With a cap of 10 the tenth draw is still allowed, as the count is 9 before it; after it the
    // count is 10 and this turns true.
    return Cap() > 0 && lotteryLimitNum >= Cap();
}

void PanelLotteryModule::GetLotteryLimitNum() {
    lotteryLimitNum = SavedCount::Read(kCapKey, 0, 0, SavedCount::kMaxDaily);
    lastLotteryDayTm = PlayerPrefs::GetFloat(kCapDayKey, 0.f);
    const float today = static_cast<float>(Clock::Now().DayOfYear());
    // Tests for a different day, not a later one, so the step from day 365 to day 1 resets the
    // count as well. Day numbers are small whole values that a float holds exactly, so the
    // comparison is reliable.
    if (lastLotteryDayTm != today) {
        lotteryLimitNum = 0;
        lastLotteryDayTm = today;
        GamePrefs::SetInt(kCapKey, lotteryLimitNum);
        PlayerPrefs::SetFloat(kCapDayKey, lastLotteryDayTm);
    }
}

void PanelLotteryModule::AddLotteryLimitNum() {
    ++lotteryLimitNum;
    GamePrefs::SetInt(kCapKey, lotteryLimitNum);
}

// ---- Life

void PanelLotteryModule::Awake() {
    self = this;
    // Stays "0" until a first draw of the day stores a server date, so the first date ever known
    // counts as a new day.
    curDataTime = PlayerPrefs::GetString(kServerDayKey, "0");
    getHasLotteryNum = SavedCount::Read(kDayDrawsKey, 0, 0, SavedCount::kMaxDaily);
    allGetLotteryNumSum = SavedCount::Read(kLifetimeKey, 0, 0, SavedCount::kMaxLifetime);
    beHasGetFirstLottery = GamePrefs::GetInt(kFirstKey, 0) != 0;
    AddEventListener({btnBack, btnStart});
    SetControlPhoneBack();
    if (needShown.empty()) Log::Error("PanelLotteryModule: the cost ladder needShown is empty; every draw is free");
    if (static_cast<int>(rewardShown.size()) < kSectors)
        Log::Error("PanelLotteryModule: rewardShown has ", rewardShown.size(), " sectors, ", kSectors, " expected");
}

void PanelLotteryModule::OnDestroy() {
    if (self == this) self = nullptr;
}

bool PanelLotteryModule::bePanelActive() {
    return IsShown(self);
}

void PanelLotteryModule::ShowPage() {
    gameObject().SetActive(true);
}

void PanelLotteryModule::OnEnable() {
    // The order matters: the cap count is brought up to date before updateLimitNum prints it, and
    // the new-day check may zero the day's draws that RefreshLotteryNeed reads.
    GetLotteryLimitNum();
    beFirstLottery = CheckBeFirstLotteryInDay();
    RefreshLotteryNeed();
    bePlayeEnterAni = true;
    if (Animator* ani = lotteryStartAni.get()) {
        ani->SetEnabled(true);
        ani->Play("Enter", 0, 0.f);
    } else {
        Log::Error("PanelLotteryModule: no animator lotteryStartAni; the entry is taken as over");
        // The flag blocks both buttons until the entry animation ends. With no animator nothing
        // would ever end it, so it is cleared here.
        bePlayeEnterAni = false;
    }
    PlayClip(lotteryOpenAudioClip);
    // Each opening starts from the same angle, whatever sector the last draw stopped on.
    SetWheelAngle(0.f);
    updateLimitNum();
}

bool PanelLotteryModule::CheckBeFirstLotteryInDay() {
    const std::string server = ServerDate();
    // An unknown date never counts as a new day, so being offline does not reset the price ladder.
    if (curDataTime == server || server == "0") return false;
    if (getHasLotteryNum != 0) {
        getHasLotteryNum = 0;
        GamePrefs::SetInt(kDayDrawsKey, 0);
    }
    // The new date is not stored here but with the first draw, so a page closed without drawing
    // still finds a new day next time.
    return true;
}

void PanelLotteryModule::RefreshLotteryNeed() {
    lotteryNeedIndex = 0;
    if (needShown.empty()) return;
    // Starts from the last step, which therefore holds for every draw beyond the ladder. Otherwise
    // the first step whose needTime exceeds today's draws wins: with needTime 1, 3 and 10, no
    // draws give step 0, two give step 1 and ten or more give step 2. The steps have to be listed
    // by rising needTime.
    lotteryNeedIndex = static_cast<int>(needShown.size()) - 1;
    for (int i = 0; i < static_cast<int>(needShown.size()); ++i)
        if (needShown[i].needTime > getHasLotteryNum) {
            lotteryNeedIndex = i;
            break;
        }
    ShowCostBtn* label = costBtnTF.get();
    if (!label) return;
    const LotteryModuleNeedItem& step = needShown[lotteryNeedIndex];
    if (step.needNum == 0)
        label->SetCostText("本次免费");
    else
        label->setShowBtn(step.itemType, step.needNum);
}

void PanelLotteryModule::updateLimitNum() {
    Text* text = limitNum.get();
    if (!text) return;
    const int cap = Cap();
    // Without a cap the label is hidden, since there is no remainder to show.
    text->gameObject().SetActive(cap > 0);
    if (cap <= 0) return;
    text->text =
        CheckLotteryLimitNum() ? std::string(kCapTip) : "今日还可抽奖" + std::to_string(cap - lotteryLimitNum) + "次";
}

// ---- Buttons

void PanelLotteryModule::OnButtonClick(GameObject* go) {
    PlayBtnBackSound();
    if (!go) return;
    if (go == btnStart.get())
        BtnStart();
    else if (go == btnBack.get())
        BtnBack();
}

void PanelLotteryModule::BtnBack() {
    // Closing is refused during the entry animation and while the wheel turns, because the prize
    // is paid only when the wheel stops.
    if (mState != RotateState::None || bePlayeEnterAni) return;
    gameObject().SetActive(false);
}

void PanelLotteryModule::BtnStart() {
    if (mState != RotateState::None || bePlayeEnterAni) return;
    if (needShown.empty()) {
        DealStartLotteryLogic();
        return;
    }
    // Copied by value, because the ticket callback below may run after the ladder index has moved
    // on.
    const LotteryModuleNeedItem step =
        needShown[std::clamp(lotteryNeedIndex, 0, static_cast<int>(needShown.size()) - 1)];
    // Tested before any payment, so a draw refused by the cap costs nothing.
    if (CheckLotteryLimitNum()) {
        Toast(kCapTip);
        return;
    }
    if (step.needNum == 0) {
        DealStartLotteryLogic();
        return;
    }
    if (Data::self && Data::self->costMenoyEnough(step.itemType, step.needNum)) {
        PayAndStart(step);
        return;
    }
    // The step's own ticket is offered; a coin or diamond step sells its currency pack and starts nothing.
    PanelTicketTips::AskForCost(step.itemType, step.needNum, [step] {
        // The answer may come when the page is destroyed or the wheel is already turning, so both
        // are tested again before anything is taken.
        if (PanelLotteryModule* wheel = self; wheel && wheel->mState == RotateState::None) wheel->PayAndStart(step);
    });
}

void PanelLotteryModule::PayAndStart(const LotteryModuleNeedItem& step) {
    // Kind RMB is refused because this path takes only goods held in the save data.
    Data* data = Data::self;
    // The price is tested again just before it is taken: nothing unpaid starts.
    if (!data || !data->costMenoyEnough(step.itemType, step.needNum) || step.itemType == Kind::RMB) return;
    data->upateGameSaveData(step.itemType, -step.needNum);
    DealStartLotteryLogic();
    if (Logment::self)
        Logment::self->setConsumeLog(
            ConsumeLog(LogmentItemEnum::Item_Lottery,
                       step.itemType == Kind::Coins ? CostTypeEnum::Cost_Coins : CostTypeEnum::Cost_Diamond,
                       step.needNum, ItemTypeEnum::Item_Buy, 1));
}

// ---- A draw

void PanelLotteryModule::DealStartLotteryLogic() {
    // The draw is counted at the start and not at the stop, so leaving the game in mid-spin does
    // not give it back.
    AddLotteryLimitNum();
    updateLimitNum();
    // Runs before allGetLotteryNumSum goes up, so SectorForRoll sees only the earlier draws.
    // Moving the increment above this line would shift each change of weights by one draw.
    CalcReward();
    _tmpRotateTime = 0.f;
    mState = RotateState::Reset;
    loopIndex = 0;
    if (beFirstLottery) {
        beFirstLottery = false;
        // Storing the date closes the day's first draw: the next opening on this date no longer
        // resets the count.
        curDataTime = ServerDate();
        PlayerPrefs::SetString(kServerDayKey, curDataTime);
    }
    ++getHasLotteryNum;
    ++allGetLotteryNumSum;
    GamePrefs::SetInt(kDayDrawsKey, getHasLotteryNum);
    GamePrefs::SetInt(kLifetimeKey, allGetLotteryNumSum);
    if (Animator* ani = lotteryStartAni.get()) {
        ani->SetEnabled(true);
        ani->Play("StartLottery", 0, 0.f);
    }
    // The first frame of a paused spin measures its time from here; an old value would make the
    // wheel leap.
    lasttime = Time::realtimeSinceStartup();
}

int PanelLotteryModule::SectorForRoll(int roll) const {
    float sum = 0.f;
    int chosen = -1;
    for (int i = 0; i < static_cast<int>(rewardShown.size()); ++i) {
        const LotteryModuleRewardItem& s = rewardShown[i];
        // The weight column follows the draws already made: 0 to 2 use getRate, 3 to 5 getRate_I5,
        // and 6 or more getRate_I6.
        const int weight = allGetLotteryNumSum < 3 ? s.getRate : allGetLotteryNumSum < 6 ? s.getRate_I5 : s.getRate_I6;
        sum += static_cast<float>(weight);
        // Weights add up until they pass the roll. With 0, 30, 50 and 20, a roll of 45 gives sums
        // 0, 30 and 80 and picks sector 2; a roll of 30 also gives sector 2, as 30 is not above
        // 30. A sector whose getRate is 0 is never chosen, whatever its other columns say, and its
        // share falls to the next one that may be.
        if (sum > static_cast<float>(roll) && s.getRate != 0) {
            chosen = i;
            break;
        }
    }
    // Sector 0 is the wheel's show prize: it is never paid.
    return chosen <= 0 ? kFallbackSector : chosen;
}

void PanelLotteryModule::CalcReward() {
    const int roll = Random::Range(1, 100);
    int sector = 0;
    // The very first draw of a player is fixed and ignores the roll. The flag is saved at once, so
    // this happens a single time.
    if (!beHasGetFirstLottery) {
        beHasGetFirstLottery = true;
        GamePrefs::SetInt(kFirstKey, 1);
        sector = kFirstDrawSector;
    } else {
        sector = SectorForRoll(roll);
    }
    mRewardIndex = sector;
    // Sector centres lie 60 degrees apart, and the stop stays within 20 degrees of the chosen one.
    // Sector 2 has its centre at 120, so its angles run from 100 to about 140, clear of the
    // borders at 90 and 150.
    rotateAngle = static_cast<float>(Random::Range(60 * sector - 20, 60 * sector + 20));
}

void PanelLotteryModule::Update() {
    if (bePlayeEnterAni) {
        const Animator* ani = lotteryStartAni.get();
        if (!ani) {
            bePlayeEnterAni = false;
        } else {
            const AnimatorStateInfo info = ani->GetCurrentAnimatorStateInfo(0);
            // The name is tested too, because the animator may still report another state, whose
            // time says nothing about the entry.
            if (info.IsName("Enter") && info.normalizedTime >= 1.f) bePlayeEnterAni = false;
        }
    }
    if (mState == RotateState::None) return;
    float dt = Time::deltaTime();
    const float now = Time::realtimeSinceStartup();
    // A paused game still spins the wheel, on real time.
    if (dt == 0.f) dt = now - lasttime;
    // Kept current in running frames as well, so that a pause in mid-spin begins with the length
    // of one frame and not with the whole spin so far.
    lasttime = now;
    UpdateRotation(dt);
}

void PanelLotteryModule::UpdateRotation(float dt) {
    // The sound plays when the wheel enters another 60-degree step: going from 121 to 119 changes
    // the step from 2 to 1.
    const int sectorNow = static_cast<int>(wheelAngle_ / 60.f);
    if (sectorNow != loopIndex) {
        loopIndex = sectorNow;
        PlayClip(lotteryLoopAudioClip);
    }
    switch (mState) {
    case RotateState::Reset:
        // This frame only clears the values of the last draw; with the speed at zero the wheel
        // does not move until the next one.
        _rotateSpeed = 0.f;
        _tmpRotateTime = 0.f;
        mState = RotateState::Accelerate;
        break;
    case RotateState::Accelerate:
        _rotateSpeed += accelerateUpSpeed * dt;
        if (_rotateSpeed >= maxRotateSpeed) mState = RotateState::UniformSpeed;
        break;
    case RotateState::UniformSpeed:
        // The time at full speed counts only from here, as the acceleration phase does not add to
        // it.
        _tmpRotateTime += dt;
        if (_tmpRotateTime >= keepSpeedTM) mState = RotateState::SlowDown;
        break;
    case RotateState::SlowDown:
        _rotateSpeed -= accelerateDownSpeed * dt;
        if (_rotateSpeed <= minRotateSpeed) {
            mState = RotateState::Adjust;
            // A long frame may brake past zero; a wheel that stood still would never reach its sector.
            if (_rotateSpeed <= 0.f) _rotateSpeed = std::max(minRotateSpeed, 1.f);
            SetWheelAngle(wheelAngle_);
        }
        break;
    case RotateState::Adjust: {
        // The wheel turns by falling angles, so the target is the mirror of the chosen angle: 110
        // gives 250.
        const float target = Normalised(360.f - rotateAngle);
        float gap = std::fabs(wheelAngle_ - target);
        // Takes the shorter way round the circle: 355 and 5 lie 350 apart by subtraction, but
        // really 10.
        gap = std::min(gap, 360.f - gap);
        // The wheel keeps its low speed until it comes within the window on either side of the
        // target. The step of one frame should stay below twice the window, or the wheel can pass
        // the target and need another turn.
        if (gap <= kStopWindow) {
            // Set before RotateEnd, so the prize is paid once and the buttons work again. The
            // return leaves the wheel where it stopped.
            mState = RotateState::None;
            RotateEnd();
            return;
        }
        break;
    }
    default:
        break;
    }
    SetWheelAngle(wheelAngle_ - _rotateSpeed * dt);
}

void PanelLotteryModule::RotateEnd() {
    GetLotteryReward();
    // The day's draws went up at the start, so the button now shows the price of the next draw.
    RefreshLotteryNeed();
    PlayClip(lotteryEndAudioClip);
    PlayClip(lotteryGetAudioClip);
    if (Animator* ani = lotteryStartAni.get()) ani->SetEnabled(false);
}

void PanelLotteryModule::GetLotteryReward() {
    // The fixed and fallback sectors do not depend on the list's length, so a short rewardShown
    // can lead to an index past its end.
    if (mRewardIndex < 0 || mRewardIndex >= static_cast<int>(rewardShown.size())) {
        Log::Error("PanelLotteryModule: sector ", mRewardIndex, " has no reward; nothing is paid");
        return;
    }
    const LotteryModuleRewardItem reward = rewardShown[mRewardIndex];
    GrantReward(reward.itemType, reward.getNum);
    // Opening comes first, as it may be what sets PanelLotteryGet::self; the reward can be filled
    // in only after that.
    PanelLotteryGet::OpenPanel();
    if (PanelLotteryGet* popup = PanelLotteryGet::self) popup->SetRewardItem(reward.itemType, reward.getNum);
}

void PanelLotteryModule::GrantReward(Kind kind, int count) {
    // Energy is kept by its own manager and not granted through Data, so it needs a separate way.
    if (kind == Kind::Enargy) {
        if (EnargyMgr::self)
            EnargyMgr::self->AddEnargy(count);
        else
            Log::Warning("PanelLotteryModule: no energy manager; ", count, " energy not added");
    } else if (kind == Kind::RMB) {
        Log::Error("PanelLotteryModule: a reward of money cannot be granted");
    } else if (Data::self) {
        Data::self->upateGameSaveData(kind, count);
    }
}

void PanelLotteryModule::SetWheelAngle(float angle) {
    // The angle is kept here and written to the wheel, never read back, so the stop logic works
    // even with no wheel object.
    wheelAngle_ = Normalised(angle);
    if (Transform* wheel = mRotateObj.get()) wheel->SetLocalEulerAngles(Vector3(0.f, 0.f, wheelAngle_));
}

void PanelLotteryModule::PlayClip(const AssetRef<AudioClip>& clip) const {
    if (SoundEffectMgr* sound = SoundEffectMgr::self; sound && clip.get()) sound->SetPlayEffectAC(clip);
}
