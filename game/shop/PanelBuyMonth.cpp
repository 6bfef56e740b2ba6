/*
 * Runs the month card: its purchase, its daily claim and the three pages that show it. The card's
 * state is static, so SetReadData can load it and BuyBack can start it with no panel present.
 * SetReadData derives the card's day from the server date and opens or closes the claim; BtnGet
 * pays an open claim and records the day; ShowDetials redraws from these values. SetReadData has
 * to run before the claim state means anything, because the initial values describe no card.
 */
#include "game/shop/PanelBuyMonth.h"

#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/time/Clock.h"
#include "game/core/Data.h"
#include "game/core/GamePrefs.h"
#include "game/services/ChargeLog.h"
#include "game/services/Logment.h"
#include "game/services/Payment.h"
#include "game/services/TarvicManager.h"
#include "game/shop/GiftBoxPathEnum.h"
#include "game/shop/PaymentData.h"
#include "game/shop/SavedCount.h"
#include "game/shop/ShowGiftBox.h"

#include <algorithm>
#include <climits>
#include <cstdint>

using namespace eng;

PanelBuyMonth* PanelBuyMonth::self = nullptr;

namespace {

void Show(const Ref<GameObject>& go, bool show) {
    if (GameObject* g = go.get()) g->SetActive(show);
}

} // namespace

void PanelBuyMonth::Register(TypeBuilder<PanelBuyMonth>& t) {
    t.base<PanelBase>()
        .field("buyMonthTF", &PanelBuyMonth::buyMonthTF)
        .field("rewardMonthTF", &PanelBuyMonth::rewardMonthTF)
        .field("monthInfoTF", &PanelBuyMonth::monthInfoTF)
        .field("btnBack1", &PanelBuyMonth::btnBack1)
        .field("btnBack2", &PanelBuyMonth::btnBack2)
        .field("btnBack3", &PanelBuyMonth::btnBack3)
        .field("btnBuy_YG", &PanelBuyMonth::btnBuy_YG)
        .field("btnBuy_KS", &PanelBuyMonth::btnBuy_KS)
        .field("btnGet", &PanelBuyMonth::btnGet)
        .field("btnShowInfo", &PanelBuyMonth::btnShowInfo)
        .field("btnHasGet", &PanelBuyMonth::btnHasGet)
        .field("fristRewardTF", &PanelBuyMonth::fristRewardTF)
        .field("tipWord", &PanelBuyMonth::tipWord)
        .method("BtnBuy", &PanelBuyMonth::BtnBuy)
        .method("BtnGet", &PanelBuyMonth::BtnGet)
        .method("BtnBack", &PanelBuyMonth::BtnBack);
}

void PanelBuyMonth::Awake() {
    self = this;
    AddEventListener({btnBack1, btnBack2, btnBack3, btnBuy_YG, btnBuy_KS, btnGet, btnShowInfo});
    SetControlPhoneBack();
}

void PanelBuyMonth::OnDestroy() {
    if (self == this) self = nullptr;
}

bool PanelBuyMonth::bePanelActive() {
    return IsShown(self);
}

void PanelBuyMonth::OpenPanel(bool beInLoginClose) {
    PanelBuyMonth* panel = FindPanel(self, panelName);
    if (!panel) {
        Log::Error("PanelBuyMonth: no panel \"", panelName, "\" under the UI canvas");
        return;
    }
    // The flags are set before activation and drawing. Clearing beShowMonthInfo makes a reopened
    // panel start on the buy page, not on the info page left open last time.
    panel->beInLoginClose = beInLoginClose;
    panel->beShowMonthInfo = false;
    panel->gameObject().SetActive(true);
    panel->ShowDetials();
}

std::optional<DateTime> PanelBuyMonth::ServerDate() {
    const TarvicManager* tarvic = TarvicManager::self;
    if (!tarvic || tarvic->dataTime.empty() || tarvic->dataTime == "0") return std::nullopt;
    std::optional<DateTime> date = DateTime::Parse(tarvic->dataTime);
    if (!date) Log::Warning("PanelBuyMonth: the server date \"", tarvic->dataTime, "\" does not parse; no date known");
    return date;
}

void PanelBuyMonth::SetReadData() {
    beBuyMonthGift = GamePrefs::GetInt("beBuyMonthGift", 0) == 1;
    CurGetMonthGiftNum = SavedCount::Read("CurGetMonthGiftNum", 0, 0, kDays);
    InitBuyMonthDay = SavedCount::Read("InitBuyMonthDay", 0, 0, 366);
    InitBuyMonthYear = GamePrefs::GetInt("InitBuyMonthYear", 0);
    beHasGetFristReward = GamePrefs::GetInt("beHasGetFristReward", 0) == 1;
    // A card in use is on day 1 at least; 0 marks one that ended.
    CurGetMonthDays = SavedCount::Read("CurGetMonthDays", 1, beBuyMonthGift ? 1 : 0, kDays);
    // The claim starts closed and is opened only by the two cases below: a card never claimed, or
    // a later day than the last claim.
    hasGetMonthGift = true;
    if (!beBuyMonthGift) return;
    if (CurGetMonthGiftNum == 0) {
        // The first claim of a card is open whatever the date; the card cannot end before it.
        hasGetMonthGift = false;
        return;
    }
    const std::optional<DateTime> server = ServerDate();
    // With no server date the day cannot be worked out, so the claim stays closed and the card is
    // neither advanced nor ended.
    if (!server) return;
    const int d = server->DayOfYear();
    const int y = server->Year();
    // 64-bit: a stored year or day from a broken store must not wrap.
    int64_t days = kDays + 1;
    // The count starts at 31, which means ended, and a date before the purchase in the same year
    // leaves it there. A card bought on day 100 is on day 1 that day, on day 30 on day 129, and
    // over on day 130.
    if (InitBuyMonthYear == y) {
        if (d >= InitBuyMonthDay) days = static_cast<int64_t>(d) - InitBuyMonthDay + 1;
    } else {
        // The length of the purchase year carries the count over New Year. Bought on day 360 of a
        // 365-day year and read on day 5 of the next, the card is on day 365 + 5 - 360 + 1 = 11.
        const int yearDays = DateTime::IsLeapYear(InitBuyMonthYear) ? 366 : 365;
        days = static_cast<int64_t>(yearDays) + d - InitBuyMonthDay + 1;
    }
    CurGetMonthDays = static_cast<int>(std::clamp<int64_t>(days, INT_MIN, INT_MAX));
    GamePrefs::SetInt("CurGetMonthDays", CurGetMonthDays);
    // The year test is needed because the sum above spans a single New Year; two years later the
    // same calendar day would again look like a running card.
    if (CurGetMonthDays > kDays || static_cast<int64_t>(y) - InitBuyMonthYear >= 2 || CurGetMonthDays < 1) {
        beBuyMonthGift = false;
        CurGetMonthGiftNum = 0;
        CurGetMonthDays = 0;
        // Cleared with the rest, so the next card pays its first-claim bonus again.
        beHasGetFristReward = false;
        SetSaveData();
        return;
    }
    // Any number of missed days opens one claim. Last claimed on day 3 and now on day 5, the card
    // pays once and day 4 is lost.
    if (CurGetMonthGiftNum < CurGetMonthDays) hasGetMonthGift = false;
}

void PanelBuyMonth::SetSaveData() {
    GamePrefs::SetInt("beBuyMonthGift", beBuyMonthGift ? 1 : 0);
    GamePrefs::SetInt("CurGetMonthGiftNum", CurGetMonthGiftNum);
    GamePrefs::SetInt("InitBuyMonthDay", InitBuyMonthDay);
    GamePrefs::SetInt("InitBuyMonthYear", InitBuyMonthYear);
    GamePrefs::SetInt("beHasGetFristReward", beHasGetFristReward ? 1 : 0);
    GamePrefs::SetInt("CurGetMonthDays", CurGetMonthDays);
    if (!GamePrefs::Save()) Log::Warning("PanelBuyMonth: the month card is not saved yet; it stays pending");
}

void PanelBuyMonth::BuyBack() {
    beBuyMonthGift = true;
    hasGetMonthGift = false;
    CurGetMonthGiftNum = 0;
    // The server's date is preferred, since SetReadData later counts against it; Clock::Now()
    // stands in when none is known. Day and year are stored separately because the day count uses
    // both.
    const DateTime bought = ServerDate().value_or(Clock::Now());
    InitBuyMonthDay = bought.DayOfYear();
    InitBuyMonthYear = bought.Year();
    CurGetMonthDays = 1;
    SetSaveData();
}

void PanelBuyMonth::BtnBuy() {
    // The success callback captures nothing and reaches the panel through self, so the card starts
    // even if the panel is gone by then, and just the redraw is skipped.
    Payment::SetBuy(
        PaymentData::SDKId_Month,
        [] {
            BuyBack();
            if (self) self->ShowDetials();
            if (Logment::self) Logment::self->setCharge(ChargeLog(PaymentData::SDKId_Month, 1));
        },
        [] {});
}

void PanelBuyMonth::BtnGet() {
    // A second press after a claim ends here, because the claim below sets this flag.
    if (hasGetMonthGift) return;
    Data* d = Data::self;
    if (!d) {
        Log::Error("PanelBuyMonth: no game state; the month card's claim waits");
        return;
    }
    d->upateGameSaveData(LogmentItemEnum::Item_Diamond, kDailyDiamonds);
    d->upateGameSaveData(LogmentItemEnum::Item_Coins, kDailyCoins);
    // The first claim pays the bonus on top of the daily amount: 5 diamonds and 1000 + 5000 coins
    // in all.
    if (!beHasGetFristReward) {
        beHasGetFristReward = true;
        d->upateGameSaveData(LogmentItemEnum::Item_Coins, kFirstClaimCoins);
    }
    // Takes today's index instead of adding one, which is what drops missed days. The card's
    // fields are updated before the save and the redraw that follow.
    CurGetMonthGiftNum = CurGetMonthDays;
    beHasGetFristReward = true;
    hasGetMonthGift = true;
    d->SetSaveData();
    ShowDetials();
}

std::string PanelBuyMonth::TipText() {
    if (!beBuyMonthGift || CurGetMonthGiftNum >= kDays || CurGetMonthDays >= kDays) return {};
    const bool claimedToday = hasGetMonthGift && CurGetMonthGiftNum == CurGetMonthDays;
    // Today counts as left until it is claimed: on day 5 the text says 26 before the claim and 25
    // after it. From day 30 on the text is hidden by the check above.
    const int left = (claimedToday ? kDays : kDays + 1) - CurGetMonthDays;
    return "还可领取" + std::to_string(left) + "天";
}

void PanelBuyMonth::ShowDetials() {
    if (!beBuyMonthGift) {
        Show(rewardMonthTF, false);
        // Without a card, the info page and the buy page exclude each other; with one, both give
        // way to the reward page.
        Show(monthInfoTF, beShowMonthInfo);
        Show(buyMonthTF, !beShowMonthInfo);
    } else {
        Show(buyMonthTF, false);
        Show(monthInfoTF, false);
        Show(rewardMonthTF, true);
        const std::string tip = TipText();
        if (Text* text = tipWord.get()) {
            text->gameObject().SetActive(!tip.empty());
            if (!tip.empty()) text->text = tip;
        }
    }
    Show(btnGet, !hasGetMonthGift);
    Show(btnHasGet, hasGetMonthGift);
    // The first-claim mark shows until the first claim and, if that was made on day 1, for as long
    // as the claim stays closed afterwards.
    Show(fristRewardTF, CurGetMonthGiftNum == 0 || (CurGetMonthGiftNum == 1 && hasGetMonthGift));
}

void PanelBuyMonth::OnButtonClick(GameObject* go) {
    PlayBtnBackSound();
    if (go == btnShowInfo.get()) {
        beShowMonthInfo = true;
        ShowDetials();
    } else if (go == btnBack3.get()) {
        // This back button returns from the info page to the buy page, while the other two close
        // the panel.
        beShowMonthInfo = false;
        ShowDetials();
    } else if (go == btnBack1.get() || go == btnBack2.get()) {
        BtnBack();
    } else if (go == btnBuy_YG.get() || go == btnBuy_KS.get()) {
        BtnBuy();
    } else if (go == btnGet.get()) {
        BtnGet();
    }
}

void PanelBuyMonth::BtnBack() {
    gameObject().SetActive(false);
    // Opened as part of closing the login panel, this one hands over to the gift box for that path
    // once it is hidden.
    if (beInLoginClose) ShowGiftBox::beShowGiftBox(GiftBoxPathEnum::Path_LoginClose);
}
