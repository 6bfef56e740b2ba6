/*
 * Shows a limited-time VIP offer with a dropping stock number and a running countdown, and grants
 * the goods through a payment callback. OnEnable restores both values from PlayerPrefs or starts
 * them over; Update then lowers the stock at random intervals and redraws the countdown on each
 * call. Both are display only: BtnBuy checks nothing but whether the top VIP is already owned.
 * When opened after a won level, the panel pauses the game and BtnBack resumes the win flow, so
 * closing has to go through BtnBack.
 */
#include "game/shop/PanelDynamicGift.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/TypeBuilder.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/time/Clock.h"
#include "engine/tween/Tweens.h"
#include "game/core/Data.h"
#include "game/core/TimeScale.h"
#include "game/core/Tool.h"
#include "game/services/Payment.h"
#include "game/shop/GiftPackCommon.h"
#include "game/shop/PanelVip.h"
#include "game/shop/SavedCount.h"

#include <algorithm>
#include <cmath>

using namespace eng;
using Kind = Constant::T_IitemType;

PanelDynamicGift* PanelDynamicGift::self = nullptr;
int PanelDynamicGift::openCalls = 0;

namespace {

bool OwnsTopVip() {
    return Data::self && Data::self->saveVip3;
}

// Whole seconds from `start` to now; nothing when the text is not a date.
std::optional<long long> SecondsSince(const std::string& start) {
    const std::optional<DateTime> at = DateTime::Parse(start);
    if (!at) return std::nullopt;
    const double s = Clock::Now() - *at;
    if (!std::isfinite(s)) return std::nullopt;
    // Rounding goes down, so a start half a second ahead of the clock gives -1 and not 0, and
    // OnEnable can still tell that it lies in the future.
    return static_cast<long long>(std::floor(s));
}

} // namespace

void PanelDynamicGift::Register(TypeBuilder<PanelDynamicGift>& t) {
    t.base<PanelBase>()
        .field("btnBack", &PanelDynamicGift::btnBack)
        .field("btnVIP_YG", &PanelDynamicGift::btnVIP_YG)
        .field("btnVIP_KS", &PanelDynamicGift::btnVIP_KS)
        .field("lastBuyNumTX", &PanelDynamicGift::lastBuyNumTX)
        .field("lastBuyNumTF", &PanelDynamicGift::lastBuyNumTF)
        .field("limitTimeTX", &PanelDynamicGift::limitTimeTX)
        .field("minDelayTM", &PanelDynamicGift::minDelayTM)
        .field("maxDelayTM", &PanelDynamicGift::maxDelayTM)
        .field("minReduceNum", &PanelDynamicGift::minReduceNum)
        .field("maxReduceNum", &PanelDynamicGift::maxReduceNum)
        .field("LimitMinute", &PanelDynamicGift::LimitMinute)
        .method("BtnBack", &PanelDynamicGift::BtnBack);
}

void PanelDynamicGift::Awake() {
    self = this;
    AddEventListener({btnBack, btnVIP_YG, btnVIP_KS});
    SetControlPhoneBack();
}

void PanelDynamicGift::OnDisable() {
    // Only a pause taken by OpenPanel is lifted; an opening outside the win flow leaves the time
    // scale alone.
    if (pausedHere_) TimeScale::SetPause(false);
    pausedHere_ = false;
}

void PanelDynamicGift::OnDestroy() {
    if (pausedHere_) TimeScale::SetPause(false);
    pausedHere_ = false;
    if (self == this) self = nullptr;
}

bool PanelDynamicGift::bePanelActive() {
    return IsShown(self);
}

void PanelDynamicGift::OpenPanel(bool gamesuccesspop) {
    // Counted before the lookup, so an opening that finds no panel counts too.
    ++openCalls;
    PanelDynamicGift* panel = FindPanel(self, panelName);
    if (!panel) {
        Log::Error("PanelDynamicGift: no panel \"", panelName, "\" under the UI canvas; the offer is not shown");
        // With no panel there will be no BtnBack to carry on after the win, so the flow is resumed
        // here.
        if (gamesuccesspop) GiftPackCommon::ContinueWin();
        return;
    }
    panel->gameObject().SetActive(true);
    panel->beGameSuccessPop = gamesuccesspop;
    panel->ShowBuyButtons();
    // The flag keeps a second opening from pausing again and tells OnDisable and OnDestroy that
    // there is a pause to lift.
    if (gamesuccesspop && !panel->pausedHere_) {
        TimeScale::SetPause(true);
        panel->pausedHere_ = true;
    }
}

float PanelDynamicGift::NextDelay() const {
    // Sorted first, so the two delays may be set in either order.
    const float lo = std::min(minDelayTM, maxDelayTM), hi = std::max(minDelayTM, maxDelayTM);
    return Random::Range(lo, hi);
}

void PanelDynamicGift::OnEnable() {
    lastBuyNums = SavedCount::Read(kStockKey, kFullStock, 0, kFullStock);
    // A stock that ran down to 2 or less is refilled and saved at once, so a showing does not
    // begin with an almost empty counter.
    if (lastBuyNums <= 2) {
        lastBuyNums = kFullStock;
        PlayerPrefs::SetInt(kStockKey, lastBuyNums);
    }
    ShowStock();
    updateLastTM = Tool::time;
    delayLastTM = NextDelay();

    startLimitSaveTM = PlayerPrefs::GetString(kStartKey, "0");
    const long long limit = LimitSeconds();
    bool keep = false;
    // "0" means that no start was saved. Otherwise the old countdown goes on while it is within
    // the limit: at 30 minutes, a start 1800 seconds ago is kept and one 1801 seconds ago is
    // replaced by the current time.
    if (startLimitSaveTM != "0") {
        const std::optional<long long> since = SecondsSince(startLimitSaveTM);
        if (!since)
            Log::Warning("PanelDynamicGift: the saved countdown start \"", startLimitSaveTM,
                         "\" is not a date; the countdown starts again");
        // A start in the future (the clock went back) starts again too.
        keep = since && *since >= 0 && *since <= limit;
    }
    if (!keep) {
        startLimitSaveTM = Clock::Now().ToString();
        PlayerPrefs::SetString(kStartKey, startLimitSaveTM);
    }
    limitTM = -1;
    DrawCountdown();
}

void PanelDynamicGift::Update() {
    if (Tool::time > updateLastTM + delayLastTM) {
        // The integer Range leaves out its upper end, so the defaults 1 and 3 take off 1 or 2.
        // When the maximum is not above the minimum, the drop is exactly the minimum.
        const int lo = minReduceNum, hi = maxReduceNum > minReduceNum ? maxReduceNum : minReduceNum + 1;
        const long long left = static_cast<long long>(lastBuyNums) - Random::Range(lo, hi);
        // The stock stops at 1: from 2, a drop of 2 gives 0 and is held at 1. The upper bound
        // matters for negative drops, which would raise the number past the full stock.
        lastBuyNums = left < 2 ? 1 : left > kFullStock ? kFullStock : static_cast<int>(left);
        ShowStock();
        updateLastTM = Tool::time;
        delayLastTM = NextDelay();
        PlayerPrefs::SetInt(kStockKey, lastBuyNums);
        if (GameObject* g = lastBuyNumTF.get()) {
            Transform& tf = g->transform();
            // The callback runs after the first tween, when the object may be gone, so it holds a
            // Ref and checks it before scaling back to 1.
            Tweens::Scale(tf, 1.2f, 0.2f).OnComplete([ref = Ref<Transform>(&tf)] {
                if (Transform* t = ref.get()) Tweens::Scale(*t, 1.f, 0.2f);
            });
        }
    }
    DrawCountdown();
}

void PanelDynamicGift::ShowStock() {
    GiftPackCommon::SetText(lastBuyNumTX, "仅剩" + std::to_string(lastBuyNums) + "个");
}

void PanelDynamicGift::ShowBuyButtons() {
    const bool sell = !OwnsTopVip();
    GiftPackCommon::Show(btnVIP_YG, sell);
    GiftPackCommon::Show(btnVIP_KS, sell);
}

std::string PanelDynamicGift::LimitText(int remain, int centis) {
    // 65 seconds with centis 7 gives 限时01'05''07; the minutes get their leading zero below 600
    // seconds, which is ten minutes.
    const int minutes = remain / 60, seconds = remain % 60;
    return std::string("限时") + (remain < 600 ? "0" : "") + std::to_string(minutes) + "'" + (seconds < 10 ? "0" : "") +
           std::to_string(seconds) + "''" + (centis < 10 ? "0" : "") + std::to_string(centis);
}

long long PanelDynamicGift::LimitSeconds() const {
    // The clamp keeps the result between 0 and 6000000 seconds, so DrawCountdown can narrow it to
    // int without loss.
    return static_cast<long long>(std::clamp(LimitMinute, 0, kMaxLimitMinute)) * 60;
}

void PanelDynamicGift::DrawCountdown() {
    const long long limit = LimitSeconds();
    long long elapsed = SecondsSince(startLimitSaveTM).value_or(0);
    if (elapsed > limit || elapsed < 0) elapsed = 0;
    limitTM = static_cast<int>(elapsed);
    const int remain = static_cast<int>(limit - elapsed);
    const int ms = Clock::Now().Millisecond();
    // The digits fall while the clock's milliseconds rise: 250 gives 75 and 999 gives 1. Below 10
    // ms the formula would give 100, one digit too many, so 0 is shown, as it is while no whole
    // second has passed.
    const int centis = (elapsed == 0 || ms < 10) ? 0 : 100 - ms / 10;
    GiftPackCommon::SetText(limitTimeTX, LimitText(remain, centis));
}

void PanelDynamicGift::OnButtonClick(GameObject* go) {
    PlayBtnBackSound();
    if (go == btnBack.get())
        BtnBack();
    else if (go == btnVIP_YG.get() || go == btnVIP_KS.get())
        BtnBuy();
}

void PanelDynamicGift::BtnBuy() {
    if (OwnsTopVip()) return;
    // The callback captures no panel and looks up self at each use, so the VIP, coins and diamonds
    // are granted even if the panel has been destroyed. The buttons are redrawn after BuyVip
    // because they depend on the VIP state, and BtnBack is called only while the panel is still
    // showing.
    Payment::SetBuy(sdkID, [] {
        PanelVip::BuyVip(2);
        if (Data* d = Data::self) {
            d->upateGameSaveData(Kind::Coins, 80000);
            d->upateGameSaveData(Kind::Diamonds, 100);
        }
        if (self) self->ShowBuyButtons();
        GiftPackCommon::Charge(sdkID);
        if (self && self->gameObject().activeInHierarchy()) self->BtnBack();
    });
}

void PanelDynamicGift::BtnBack() {
    gameObject().SetActive(false);
    if (beGameSuccessPop) {
        // Cleared before the win flow goes on, so another BtnBack cannot continue the same win
        // twice.
        beGameSuccessPop = false;
        GiftPackCommon::ContinueWin();
    }
}
