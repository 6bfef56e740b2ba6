/*
 * Keeps the saved progress of a login reward cycle and shows the panel that pays its claims.
 * getSevelLoginData loads the static counters and starts a new cycle when due, so it has to run
 * before ClaimOpen or the panel can give a current answer. The plain button, the VIP button and a
 * watched video all end in BtnReward, which pays, advances the counters, saves them and then plays
 * the tile animation. Closing goes through exitPanel, which may push the monthly offer or a gift
 * box. OnEnable and Update hold the buttons back until the intro animation has finished.
 */
#include "game/shop/PanelSevenLogin.h"

#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/time/Clock.h"
#include "engine/ui/Canvas.h"
#include "game/core/Data.h"
#include "game/core/GamePrefs.h"
#include "game/garage/GameItemData.h"
#include "game/garage/PanelVideoGet.h"
#include "game/services/ADControl.h"
#include "game/services/Logment.h"
#include "game/services/LogmentMgr.h"
#include "game/services/PageLog.h"
#include "game/shop/GiftBoxPathEnum.h"
#include "game/shop/LoginInAni.h"
#include "game/shop/LoginReward.h"
#include "game/shop/PanelBuyMonth.h"
#include "game/shop/PanelFlowerExchange.h"
#include "game/shop/PanelVip.h"
#include "game/shop/SavedCount.h"
#include "game/shop/ShowGiftBox.h"
#include "game/ui/PanelInAni.h"
#include "game/ui/PanelShowTips.h"
#include "game/ui/UiMgr.h"

#include <algorithm>
#include <memory>

using namespace eng;

PanelSevenLogin* PanelSevenLogin::self = nullptr;
int PanelSevenLogin::loadCalls = 0;
int PanelSevenLogin::saveCalls = 0;
int PanelSevenLogin::saveGetLoginRewardNum = 0;
int PanelSevenLogin::saveGetLoginRewardDay = 0;
bool PanelSevenLogin::beGetFirstSevenDay = false;
int PanelSevenLogin::curRewardDayNum = 0;
bool PanelSevenLogin::beCloseShowGift = false;

namespace {

constexpr const char* kNumKey = "saveGetLoginRewardNum";
constexpr const char* kDayKey = "saveGetLoginRewardDay";
constexpr const char* kFirstKey = "beGetFirstSevenDay";

void Show(GameObject* go, bool show) {
    if (go) go->SetActive(show);
}

// Any of the three tiers counts. Without game state the player is treated as having none.
bool AnyVip() {
    const Data* data = Data::self;
    return data && (data->saveVip1 || data->saveVip2 || data->saveVip3);
}

void Toast(const std::string& word) {
    if (UiMgr::self)
        if (PanelShowTips* tips = UiMgr::self->panelShowTips.get()) tips->ShowWordTips(word);
}

} // namespace

void PanelSevenLogin::RewardDatas::Register(TypeBuilder<RewardDatas>& t) {
    t.field("rewardType", &RewardDatas::rewardType)
        .field("rewardEnum", &RewardDatas::rewardEnum)
        .field("rewardNums", &RewardDatas::rewardNums);
}

void PanelSevenLogin::Register(TypeBuilder<PanelSevenLogin>& t) {
    t.base<PanelBase>()
        .field("rewardDatas", &PanelSevenLogin::rewardDatas)
        .field("panelInAni", &PanelSevenLogin::panelInAni)
        .field("loginInAni", &PanelSevenLogin::loginInAni)
        .field("loginReward", &PanelSevenLogin::loginReward)
        .field("loginDaysTX", &PanelSevenLogin::loginDaysTX)
        .field("btnGet", &PanelSevenLogin::btnGet)
        .field("btnVipGet", &PanelSevenLogin::btnVipGet)
        .field("btnBack", &PanelSevenLogin::btnBack)
        .field("btnBack1", &PanelSevenLogin::btnBack1)
        .method("exitPanel", &PanelSevenLogin::exitPanel)
        .method("OnClickToWatchVideo", &PanelSevenLogin::OnClickToWatchVideo);
}

int PanelSevenLogin::Today() {
    return Clock::Now().DayOfYear();
}

// Loads the three saved values and derives curRewardDayNum from them. The roll-over to a new cycle
// happens here and not in ClaimOpen, so a full cycle stays closed until this runs on a later day.
void PanelSevenLogin::getSevelLoginData() {
    ++loadCalls;
    saveGetLoginRewardNum = SavedCount::Read(kNumKey, 0, 0, kClaimsPerCycle);
    saveGetLoginRewardDay = SavedCount::Read(kDayKey, 0, 0, 366);
    beGetFirstSevenDay = PlayerPrefs::GetString(kFirstKey, "0") == "1";
    const int today = Today();
    // Seven claims made and the last one not today: the cycle restarts at zero. While it is still
    // the day of the seventh claim the count stays at 7, which keeps ClaimOpen false for the rest
    // of that day.
    if (saveGetLoginRewardNum > kClaimsPerCycle - 1 && saveGetLoginRewardDay != today) {
        saveGetLoginRewardNum = 0;
        saveGetLoginRewardDay = 0;
        // From now on the seventh claim pays its table entry instead of the tank.
        beGetFirstSevenDay = true;
        saveSevenLoginData();
        // A new cycle starts the flower day over too.
        PanelFlowerExchange::getFlowerNumInDay = 0;
        // The static counter and its stored copy are reset together, so that a later load does not
        // bring the old number back.
        GamePrefs::SetInt("getFlowerNumInDay", 0);
    }
    // The number of the claim that today stands for. With 3 claims and none today it is 4; once
    // today's is made the count is 4 with nothing added, so the value stays 4 all day.
    curRewardDayNum = saveGetLoginRewardNum + (saveGetLoginRewardDay != today ? 1 : 0);
}

void PanelSevenLogin::saveSevenLoginData() {
    ++saveCalls;
    GamePrefs::SetInt(kNumKey, saveGetLoginRewardNum);
    GamePrefs::SetInt(kDayKey, saveGetLoginRewardDay);
    PlayerPrefs::SetString(kFirstKey, beGetFirstSevenDay ? "1" : "0");
}

// The zero-claims arm lets a first claim through even if the saved day happens to equal today. A
// count of 7 is refused whatever the day.
bool PanelSevenLogin::ClaimOpen() {
    return saveGetLoginRewardNum <= kClaimsPerCycle - 1 &&
           (saveGetLoginRewardDay != Today() || saveGetLoginRewardNum == 0);
}

bool PanelSevenLogin::showSevenLogin() {
    if (!ClaimOpen()) return false;
    // Set before opening, because ShowPushPayment reads it when the panel closes. A panel opened
    // directly through OpenPanel does not set it.
    beCloseShowGift = true;
    OpenPanel();
    return bePanelActive();
}

void PanelSevenLogin::OpenPanel() {
    PanelSevenLogin* panel = FindPanel(self, panelName);
    if (!panel) {
        Log::Error("PanelSevenLogin: no panel \"", panelName, "\" under the UI canvas");
        return;
    }
    panel->gameObject().SetActive(true);
    panel->showLoginReward();
}

bool PanelSevenLogin::bePanelActive() {
    return IsShown(self);
}

// Builds the line from two numbers, days logged in and days left, where today counts as logged in
// even before its claim. With n = 3 it gives 4 and 3 before the claim, and 3 and 4 when those 3
// already include today's.
std::string PanelSevenLogin::ProgressText(int n, bool claimedToday) {
    int a = 0;
    int b = 0;
    if (claimedToday) {
        a = n == 0 ? 1 : n;
        b = kClaimsPerCycle - n;
    } else {
        a = n + 1;
        // At n = 6 the subtraction would give 0 days left while the last reward is still
        // unclaimed, so 1 is shown instead.
        b = n == kClaimsPerCycle - 1 ? 1 : kClaimsPerCycle - 1 - n;
    }
    return "本周已累计登录<size=22><color=#ffea30>" + std::to_string(a) +
           "天</color></size>，还有<size=22><color=#ffea30>" + std::to_string(b) + "天</color></size>可以领取大礼哦！";
}

void PanelSevenLogin::showLoginReward() {
    const int n = saveGetLoginRewardNum;
    if (Text* text = loginDaysTX.get()) text->text = ProgressText(n, saveGetLoginRewardDay == Today());
    if (LoginReward* tiles = loginReward.get()) tiles->showLogin(n);
}

void PanelSevenLogin::Awake() {
    self = this;
    std::vector<GameObject*> buttons = {btnGet.get(), btnVipGet.get(), btnBack.get(), btnBack1.get()};
    if (LoginInAni* view = loginInAni.get()) buttons.push_back(view->btnWatchVideo.get());
    // References left unset in the template come out as null and are dropped before the listeners
    // are attached.
    buttons.erase(std::remove(buttons.begin(), buttons.end(), nullptr), buttons.end());
    AddEventListener(buttons);
    SetControlPhoneBack();
    if (UiMgr::self && UiMgr::self->uiCanvas && transform().parent() != &UiMgr::self->uiCanvas->transform())
        transform().SetParent(&UiMgr::self->uiCanvas->transform(), false);
}

// Runs at each showing, so the intro plays again and canClick stays false until Update sees it
// finished. Without an intro component the flag is set at once; otherwise Update would wait for
// ever.
void PanelSevenLogin::OnEnable() {
    canClick = false;
    beInAniOver = false;
    beLoginInAni = false;
    if (PanelInAni* intro = panelInAni.get())
        intro->SetInAni([this] { beInAniOver = true; });
    else
        beInAniOver = true;
}

// Does its work once per showing: beLoginInAni closes the gate after the first pass, and OnEnable
// opens it again.
void PanelSevenLogin::Update() {
    if (!beInAniOver || beLoginInAni) return;
    if (LoginInAni* view = loginInAni.get()) view->ShowBtnAni();
    beLoginInAni = true;
    canClick = true;
}

void PanelSevenLogin::OnDestroy() {
    if (self == this) self = nullptr;
}

void PanelSevenLogin::OnButtonClick(GameObject* go) {
    PlayBtnBackSound();
    // A null target would compare equal to the first button reference that is unset and trigger
    // its action.
    if (!go) return;
    LoginInAni* view = loginInAni.get();
    if (go == btnGet.get())
        BtnReward(false);
    else if (go == btnVipGet.get())
        BtnVip();
    else if (go == btnBack.get() || go == btnBack1.get())
        exitPanel();
    else if (view && go == view->btnWatchVideo.get())
        OnClickToWatchVideo();
}

// Pays the claim that is due, single or doubled. The checks and the payment use the count before
// this claim, the save and the animation the count after it. ClaimOpen is tested again here
// because a video may end after the claim was already made; the doubled road then shows a tip, the
// plain one returns silently.
void PanelSevenLogin::BtnReward(bool bedouble) {
    if (!ClaimOpen()) {
        if (bedouble) Toast(kAlreadyTip);
        return;
    }
    const std::string tip = bedouble ? kDoubleTip : "";
    std::vector<GameItemData> rewards;
    if (!beGetFirstSevenDay && saveGetLoginRewardNum == kClaimsPerCycle - 1) {
        // The first cycle ends with a tank instead of its table entry; doubled or not, one level.
        if (Data::self) Data::self->UpRoleLv(RoleType::T_Tank, kFirstCycleTank, 1);
    } else if (saveGetLoginRewardNum < static_cast<int>(rewardDatas.size())) {
        // The count of claims already made is the index of the next entry: the fourth claim finds
        // 3 and reads entry 3. An entry of 50 pays 50, or 100 when doubled.
        const RewardDatas& entry = rewardDatas[saveGetLoginRewardNum];
        const int count = (bedouble ? 2 : 1) * entry.rewardNums;
        if (Data::self) Data::self->upateGameSaveData(entry.rewardType, count);
        rewards.push_back({entry.rewardEnum, count});
    } else {
        Log::Error("PanelSevenLogin: the template's rewardDatas has no entry for claim ", saveGetLoginRewardNum + 1,
                   "; nothing is paid");
    }
    // Advanced only after the reward has been chosen, since the choice above depends on the old
    // count. Count and day change together, which is what closes ClaimOpen until tomorrow.
    ++saveGetLoginRewardNum;
    saveGetLoginRewardDay = Today();
    curRewardDayNum = saveGetLoginRewardNum;
    saveSevenLoginData();
    if (Data::self) Data::self->SetSaveData();
    showLoginReward();

    LoginInAni* view = loginInAni.get();
    if (!bedouble && view) {
        Show(view->btnGetAlready.get(), true);
        Show(view->btnReward.get(), false);
    }
    // What follows the tile animation. It is handed on as a callback, so tip and rewards are
    // captured by value to outlive this call. A plain claim closes the panel; a doubled one shows
    // the rewards first and closes the login when that pop-up does.
    auto after = [this, bedouble, tip, rewards] {
        if (!bedouble) {
            exitPanel();
            return;
        }
        PanelVideoGet::OpenPanel(tip, rewards, true, [] {
            if (self) self->exitPanel();
        });
        // The pop-up stands over the login, which stays open below it until it closes.
        const Canvas* mine = GetComponent<Canvas>();
        // Raises the pop-up only if it would not already be in front: with both at order 5 it goes
        // to 6, while a pop-up at 8 stays at 8.
        if (PanelVideoGet* popup = PanelVideoGet::self; popup && mine)
            if (Canvas* theirs = popup->GetComponent<Canvas>(); theirs && theirs->sortingOrder <= mine->sortingOrder) {
                theirs->overrideSorting = true;
                theirs->sortingOrder = mine->sortingOrder + 1;
            }
    };
    if (LoginReward* tiles = loginReward.get())
        tiles->ShowGetReward(after, saveGetLoginRewardNum - 1);
    else
        after();
}

// For a player without VIP this is a way to the VIP panel, opened with false so that closing it
// does not continue a won level. For a VIP it is the doubled claim.
void PanelSevenLogin::BtnVip() {
    if (!AnyVip()) {
        if (Logment::self) Logment::self->setPageGoto(PageLog(PageEnum::Page_Btn, "VIP", LogmentPathEnum::Path_Vip));
        PanelVip::OpenPanel(false);
        return;
    }
    BtnReward(true);
}

void PanelSevenLogin::OnClickToWatchVideo() {
    ADControl* ad = ADControl::instance;
    if (!ad) return;
    // The panel is looked up through self when the video ends, as it may be gone by then. A video
    // that was not completed pays nothing and leaves the claim open.
    ad->SetWatchVideo(static_cast<int>(WatchVideoSite::每日登陆双倍领取), [](bool ok) {
        if (ok && self) self->BtnReward(true);
    });
}

// Hides the panel and puts its animation state back for the next showing. The push comes last, so
// whatever it opens appears after this panel has gone.
void PanelSevenLogin::exitPanel() {
    gameObject().SetActive(false);
    if (LoginInAni* view = loginInAni.get()) view->HideAll();
    beInAniOver = false;
    beLoginInAni = false;
    if (LoginReward* tiles = loginReward.get()) {
        if (Transform* frame = tiles->selectGetTF.get()) frame->gameObject().SetActive(false);
        if (Transform* mark = tiles->getGouTF.get()) mark->gameObject().SetActive(false);
    }
    ShowPushPayment();
}

// Shows at most one offer, and none to a VIP. The monthly one goes first and returns early,
// leaving beCloseShowGift set, so the gift box can still follow a later close.
void PanelSevenLogin::ShowPushPayment() {
    if (AnyVip()) return;
    if (PanelBuyMonth::BeShowBuyMonthGift && PanelBuyMonth::beBuyMonthGift && !PanelBuyMonth::hasGetMonthGift) {
        if (Logment::self)
            Logment::self->setPageGoto(PageLog(PageEnum::Page_Change,
                                               LogmentMgr::GetLogmentPathName(LogmentPathEnum::Path_Month),
                                               LogmentPathEnum::Path_Month));
        PanelBuyMonth::OpenPanel(true);
        return;
    }
    if (beCloseShowGift) {
        // Cleared before the gift box is asked for, so one offer from showSevenLogin leads to one
        // gift box.
        beCloseShowGift = false;
        ShowGiftBox::beShowGiftBox(GiftBoxPathEnum::Path_LoginClose);
    }
}
