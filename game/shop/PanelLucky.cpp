/*
 * Runs the entry screen of the treasure hunt, from its daily counters to the start of a free or
 * paid draw. OpenPanel shows the panel, reads the saved counters and refreshes the labels. A find
 * button leads to BtnFind, which tests the cap and then offers a video, asks for the missing
 * currency or calls StartLucky. StartLucky counts the draw, uses up the free draw or the price,
 * and hands over to PanelLuckyGet through OpenResult. The counters are static because the result
 * panel tests and raises them too when a draw is repeated there.
 */
#include "game/shop/PanelLucky.h"

#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/time/Clock.h"
#include "game/core/Data.h"
#include "game/core/GamePrefs.h"
#include "game/core/InitSet.h"
#include "game/services/ADControl.h"
#include "game/services/ConsumeLog.h"
#include "game/services/Logment.h"
#include "game/services/PageLog.h"
#include "game/shop/LuckyData.h"
#include "game/shop/PanelLuckyGet.h"
#include "game/shop/PanelLuckyPercent.h"
#include "game/shop/PanelLuckyVideo.h"
#include "game/shop/PanelTicketTips.h"
#include "game/shop/SavedCount.h"
#include "game/ui/PanelShowTips.h"
#include "game/ui/ShowCostBtn.h"
#include "game/ui/UiMgr.h"

using namespace eng;
using Kind = Constant::T_IitemType;

PanelLucky* PanelLucky::self = nullptr;
int PanelLucky::curNomalLuckLimitNum = 0;
int PanelLucky::curSpeicalLuckLimitNum = 0;
float PanelLucky::lastNomalLuckDayTm = 0.f;
float PanelLucky::lastSpeicalLuckDayTm = 0.f;
bool PanelLucky::beNewDay = false;

namespace {

// Without an InitSet the cap is 0, which the limit checks and the labels below take as no daily
// cap at all.
int Cap() {
    return InitSet::self ? InitSet::self->LimitLuckNum : 0;
}

void Show(const Ref<GameObject>& go, bool show) {
    if (GameObject* g = go.get()) g->SetActive(show);
}

void Toast(const std::string& word) {
    if (UiMgr::self)
        if (PanelShowTips* tips = UiMgr::self->panelShowTips.get()) tips->ShowWordTips(word);
}

// Needs both a living ad service and a loaded video for this screen's site; the free labels and
// the video offer in BtnFind both depend on it.
bool VideoHere() {
    return ADControl::instance && ADControl::instance->HasAd(WatchVideoSite::寻宝夺宝界面);
}

} // namespace

void PanelLucky::Register(TypeBuilder<PanelLucky>& t) {
    t.base<PanelBase>()
        .field("btnBack", &PanelLucky::btnBack)
        .field("btnFind", &PanelLucky::btnFind)
        .field("btnSpecialFind", &PanelLucky::btnSpecialFind)
        .field("btnPercentNomal", &PanelLucky::btnPercentNomal)
        .field("btnPercentSpecial", &PanelLucky::btnPercentSpecial)
        .field("nomalReward", &PanelLucky::nomalReward)
        .field("specialReward", &PanelLucky::specialReward)
        .field("nomalLimitNum", &PanelLucky::nomalLimitNum)
        .field("specialLimitNum", &PanelLucky::specialLimitNum)
        .field("costShowNomal", &PanelLucky::costShowNomal)
        .field("costFreeNomal", &PanelLucky::costFreeNomal)
        .field("costShowSpecial", &PanelLucky::costShowSpecial)
        .field("costFreeSpecial", &PanelLucky::costFreeSpecial);
}

void PanelLucky::Awake() {
    self = this;
    // The buttons are registered before the tables are looked up, so the panel still answers
    // clicks when the early return below leaves its prices unset.
    AddEventListener({btnBack, btnFind, btnSpecialFind, btnPercentNomal, btnPercentSpecial});
    SetControlPhoneBack();
    const LuckyData* tables = LuckyData::self;
    if (!tables) {
        Log::Error("PanelLucky: no LuckyData woke before the panel; the prices are not shown");
        return;
    }
    if (ShowCostBtn* label = nomalReward.get())
        label->setShowBtn(tables->Cost(kNomal).costType, tables->Cost(kNomal).costNums);
    if (ShowCostBtn* label = specialReward.get())
        label->setShowBtn(tables->Cost(kSpecial).costType, tables->Cost(kSpecial).costNums);
}

void PanelLucky::OnDestroy() {
    // The pointer is cleared only while it still names this panel, so destroying an old instance
    // cannot drop a newer one.
    if (self == this) self = nullptr;
}

void PanelLucky::OpenPanel() {
    PanelLucky* panel = FindPanel(self, panelName);
    if (!panel) {
        Log::Error("PanelLucky: no panel \"", panelName, "\" under the UI canvas");
        return;
    }
    panel->gameObject().SetActive(true);
    // The counters must be read before the labels are refreshed, or the text would show counts
    // from before a change of day.
    ReadLimitNums();
    panel->updateLimitNum();
}

bool PanelLucky::bePanelActive() {
    return IsShown(self);
}

void PanelLucky::ReadLimitNums() {
    // A day number is a small whole number that a float holds exactly, so comparing with != is
    // reliable. With 41 saved and today 42, both counts go to 0 and 42 is stored under both day
    // keys; a second call on day 42 keeps the saved counts.
    const float today = static_cast<float>(Clock::Now().DayOfYear());
    beNewDay = false;
    curNomalLuckLimitNum = SavedCount::Read("curNomalLuckLimitNum", 0, 0, SavedCount::kMaxDaily);
    lastNomalLuckDayTm = PlayerPrefs::GetFloat("lastNomalLuckDayTm", 0.f);
    if (lastNomalLuckDayTm != today) {
        curNomalLuckLimitNum = 0;
        lastNomalLuckDayTm = today;
        GamePrefs::SetInt("curNomalLuckLimitNum", 0);
        PlayerPrefs::SetFloat("lastNomalLuckDayTm", today);
        beNewDay = true;
    }
    curSpeicalLuckLimitNum = SavedCount::Read("curSpeicalLuckLimitNum", 0, 0, SavedCount::kMaxDaily);
    lastSpeicalLuckDayTm = PlayerPrefs::GetFloat("lastSpeicalLuckDayTm", 0.f);
    // Tests the flag set by the normal counter's block, not the special counter's own saved day,
    // so this block has to stay after that one.
    if (beNewDay) {
        curSpeicalLuckLimitNum = 0;
        lastSpeicalLuckDayTm = today;
        GamePrefs::SetInt("curSpeicalLuckLimitNum", 0);
        PlayerPrefs::SetFloat("lastSpeicalLuckDayTm", today);
    }
}

bool PanelLucky::CheckNomalLuckLimitNum() {
    // A cap of 0 or less switches the limit off. With a cap of 10, nine draws still pass and the
    // tenth one used closes the kind for the day.
    return Cap() > 0 && curNomalLuckLimitNum >= Cap();
}

bool PanelLucky::CheckSpeicalLuckLimitNum() {
    return Cap() > 0 && curSpeicalLuckLimitNum >= Cap();
}

// Any kind other than kNomal raises the special counter. The new count is stored at once, while
// the day it belongs to is written by ReadLimitNums alone.
void PanelLucky::AddLuckLimitNum(int kind) {
    if (kind == kNomal) {
        ++curNomalLuckLimitNum;
        GamePrefs::SetInt("curNomalLuckLimitNum", curNomalLuckLimitNum);
    } else {
        ++curSpeicalLuckLimitNum;
        GamePrefs::SetInt("curSpeicalLuckLimitNum", curSpeicalLuckLimitNum);
    }
}

std::string PanelLucky::CapTip(int kind) {
    return kind == kNomal ? "今日普通寻宝次数已达上限" : "今日神秘夺宝次数已达上限";
}

std::string PanelLucky::LimitText(int kind) {
    if (CheckLimit(kind)) return CapTip(kind);
    // Past the cap check the remainder is at least 1 when a cap is set: cap 10 with 3 used gives
    // 7. With no cap the subtraction has no meaning, so callers test for a positive cap first.
    const int used = kind == kNomal ? curNomalLuckLimitNum : curSpeicalLuckLimitNum;
    return std::string(kind == kNomal ? "今日还可普通寻宝" : "今日还可神秘夺宝") + std::to_string(Cap() - used) + "次";
}

bool PanelLucky::HasFree(int kind) {
    return kind == kNomal ? ADControl::BeHasFreeNomalLucky() : ADControl::BeHasFreeSpecialLucky();
}

// For each kind exactly one of the two labels is shown: the free one when a free draw is waiting
// and a video is ready, otherwise the price. The limit lines disappear when there is no cap.
void PanelLucky::updateLimitNum() {
    const bool video = VideoHere();
    const bool freeNomal = HasFree(kNomal) && video;
    const bool freeSpecial = HasFree(kSpecial) && video;
    Show(costFreeNomal, freeNomal);
    Show(costShowNomal, !freeNomal);
    Show(costFreeSpecial, freeSpecial);
    Show(costShowSpecial, !freeSpecial);
    const bool capped = Cap() > 0;
    if (Text* t = nomalLimitNum.get()) {
        t->gameObject().SetActive(capped);
        if (capped) t->text = LimitText(kNomal);
    }
    if (Text* t = specialLimitNum.get()) {
        t->gameObject().SetActive(capped);
        if (capped) t->text = LimitText(kSpecial);
    }
}

void PanelLucky::OnButtonClick(GameObject* go) {
    PlayBtnBackSound();
    if (!go) return;
    if (go == btnFind.get())
        BtnFind(kNomal);
    else if (go == btnSpecialFind.get())
        BtnFind(kSpecial);
    else if (go == btnPercentNomal.get())
        PanelLuckyPercent::OpenPanel(kNomal);
    else if (go == btnPercentSpecial.get())
        PanelLuckyPercent::OpenPanel(kSpecial);
    else if (go == btnBack.get())
        BtnBack();
}

void PanelLucky::OnClickToShowPercent(int kind) {
    PlayBtnBackSound();
    PanelLuckyPercent::OpenPanel(kind);
}

void PanelLucky::BtnBack() {
    gameObject().SetActive(false);
}

// The order of the tests matters: the cap comes first so that nobody watches a video or is asked
// for currency for a draw that is closed today. An available video takes precedence over drawing
// directly.
void PanelLucky::BtnFind(int kind) {
    if (CheckLimit(kind)) {
        Toast(CapTip(kind));
        return;
    }
    ADControl* ad = ADControl::instance;
    const WatchVideoType videoKind = kind == kNomal ? WatchVideoType::普通寻宝 : WatchVideoType::神秘夺宝;
    if (ad && !ad->CheckWatchVideoShowTimeOver(videoKind) && VideoHere()) {
        PanelLuckyVideo::OpenPanel(kind);
        return;
    }
    const LuckyData* tables = LuckyData::self;
    if (!tables) return;
    const LuckyData::CostLuckyDatas& cost = tables->Cost(kind);
    // HasFree is tested first, so a waiting free draw starts without regard to the balance.
    if (HasFree(kind) || (Data::self && Data::self->costMenoyEnough(cost.costType, cost.costNums))) {
        StartLucky(kind);
        return;
    }
    // The callback may run after this panel is gone, so it captures just the kind and goes through
    // the static pointer instead of this.
    PanelTicketTips::AskForCost(cost.costType, cost.costNums, [kind] {
        if (self) self->StartLucky(kind);
    });
}

bool PanelLucky::PayCost(int kind) {
    const LuckyData* tables = LuckyData::self;
    Data* data = Data::self;
    if (!tables || !data) return false;
    const LuckyData::CostLuckyDatas& cost = tables->Cost(kind);
    // Refuses an RMB price as well as a balance that is too low; the balances are untouched in
    // both cases.
    if (cost.costType == Kind::RMB || !data->costMenoyEnough(cost.costType, cost.costNums)) return false;
    if (Logment::self)
        Logment::self->setConsumeLog(
            ConsumeLog(kind == kNomal ? LogmentItemEnum::Item_Lucky1 : LogmentItemEnum::Item_Lucky2,
                       cost.costType == Kind::Coins ? CostTypeEnum::Cost_Coins : CostTypeEnum::Cost_Diamond,
                       cost.costNums, ItemTypeEnum::Item_Buy, 1));
    data->upateGameSaveData(cost.costType, -cost.costNums);
    return true;
}

void PanelLucky::OpenResult(int kind) {
    if (Logment::self)
        Logment::self->setPageGoto(
            PageLog(PageEnum::Page_Btn, kind == kNomal ? "普通寻宝" : "神秘夺宝", LogmentPathEnum::Path_LuckyGet));
    const LuckyData* tables = LuckyData::self;
    if (!tables) return;
    const int count = tables->Cost(kind).findNums;
    PanelLuckyGet::OpenPanel(kind);
    // The pointer is tested after the opening because PanelLuckyGet::OpenPanel merely logs when it
    // finds no panel. Opening comes first since it resets the buttons and stores the kind, and
    // getTreasureReward then fills the slots.
    if (PanelLuckyGet* result = PanelLuckyGet::self) result->getTreasureReward(count);
}

// Does not test the daily cap itself; BtnFind does that before calling.
void PanelLucky::StartLucky(int kind) {
    // The free flag is cleared before the result opens, so one earned draw cannot be used twice. A
    // free draw counts towards the daily cap like a paid one.
    if (HasFree(kind)) {
        if (kind == kNomal)
            ADControl::SetBeHasFreeNomalLucky(false);
        else
            ADControl::SetBeHasFreeSpecialLucky(false);
        AddLuckLimitNum(kind);
        updateLimitNum();
    } else {
        // The price is tested again just before it is taken.
        const LuckyData* tables = LuckyData::self;
        // Time may have passed in the currency dialog since BtnFind looked at the balance. Leaving
        // here keeps both the counter and the balance unchanged.
        if (!tables || !Data::self ||
            !Data::self->costMenoyEnough(tables->Cost(kind).costType, tables->Cost(kind).costNums))
            return;
        AddLuckLimitNum(kind);
        updateLimitNum();
        if (!PayCost(kind)) return;
    }
    OpenResult(kind);
}
