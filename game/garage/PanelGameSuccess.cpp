/*
 * Books a won level and then plays the result screen. openPanel does the bookkeeping at once, so
 * progress is saved before any animation runs; initPanelAni hides the parts and raises bePanelAni,
 * and the next Update starts Reveal, which shows them in timed steps and finally sets canClick.
 * Leaving goes from BtnBack, perhaps through a video, to ReturnToGarage and StartGoBackCapter,
 * which loads the "Clear" scene and opens the selection screen. pauseHeld_ keeps the pause
 * balanced, and leaving_ keeps the return from starting twice.
 */
#include "game/garage/PanelGameSuccess.h"

#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/Waits.h"
#include "game/core/Data.h"
#include "game/core/Pool.h"
#include "game/core/SoundEffectMgr.h"
#include "game/core/TimeScale.h"
#include "game/core/Tool.h"
#include "game/garage/EnargyMgr.h"
#include "game/garage/PanelSelectTank.h"
#include "game/garage/PanelVideoGet.h"
#include "game/garage/RoleCostData.h"
#include "game/garage/SettleReward.h"
#include "game/garage/SettleRoleShow.h"
#include "game/garage/SettleStars.h"
#include "game/garage/SettleTarget.h"
#include "game/garage/ShowPlanes.h"
#include "game/garage/ShowTanks.h"
#include "game/garage/SortCompent.h"
#include "game/level/PanelTeach.h"
#include "game/level/StoryDialogMgr.h"
#include "game/level/TeachMgr.h"
#include "game/services/ADControl.h"
#include "game/services/DeathLog.h"
#include "game/services/Logment.h"
#include "game/services/PageLog.h"
#include "game/shop/PanelGiftVSTLW.h"
#include "game/shop/PanelVip.h"
#include "game/shop/ShowGiftBox.h"
#include "game/ui/GamePanel.h"
#include "game/ui/PanelLoading.h"
#include "game/ui/PanelShowTips.h"
#include "game/ui/UiMgr.h"

using namespace eng;

PanelGameSuccess* PanelGameSuccess::self = nullptr;
int PanelGameSuccess::openCalls = 0;

namespace {

void SendPage(const std::string& goal, LogmentPathEnum path) {
    if (Logment::self) Logment::self->setPageGoto(PageLog(PageEnum::Page_Btn, goal, path));
}

Routine Wait(float seconds) {
    if (Data::self)
        co_await Data::self->GameDelayTime(seconds);
    else
        co_await WaitSeconds{seconds};
}

void SetShown(const Ref<GameObject>& go, bool show) {
    if (GameObject* g = go.get()) g->SetActive(show);
}

template <class C> void SetShown(const Ref<C>& c, bool show) {
    if (C* p = c.get()) p->gameObject().SetActive(show);
}

// The trial vehicle goes back to the one it stood in for.
void RestoreTrial(int& tryLast, int& cur) {
    // -1 means there is no trial to undo. With tryLast 2 and cur 5, cur goes back to 2 and tryLast
    // to -1. Both are references, so the fields in Data change directly.
    if (tryLast != -1 && tryLast != cur) {
        cur = tryLast;
        tryLast = -1;
    }
}

} // namespace

void PanelGameSuccess::Awake() {
    self = this;
    AddEventListener({btnUpLV, btnUnLock, btnRepair, btnVip, btnNext, btnVideo});
    SetControlPhoneBack();
}

void PanelGameSuccess::OnEnable() {
    // The pause is counted, so each one taken must be given back once. The flag records that this
    // screen holds one and stops a second from being added.
    if (!pauseHeld_) {
        TimeScale::SetPause(true);
        pauseHeld_ = true;
    }
    if (ADControl::instance) ADControl::instance->ShowAD(8);
}

void PanelGameSuccess::OnDisable() {
    if (pauseHeld_) TimeScale::SetPause(false);
    pauseHeld_ = false;
}

void PanelGameSuccess::OnDestroy() {
    // OnDisable may already have released the pause; the flag then makes this a no-op instead of
    // releasing one that belongs to another holder.
    if (pauseHeld_) TimeScale::SetPause(false);
    pauseHeld_ = false;
    if (self == this) self = nullptr;
}

void PanelGameSuccess::OpenPanel() {
    // Counted before the panel is looked up, so an opening that fails for lack of a template is
    // included.
    ++openCalls;
    if (FindPanel(self, panelName))
        self->openPanel();
    else
        Log::Error("PanelGameSuccess: no panel template \"", panelName, "\"");
    // The dialogues this won run played are not played again.
    if (StoryDialogMgr::self && Data::self) StoryDialogMgr::self->SetShowDialogFlag(Data::self->selectChapterI);
}

bool PanelGameSuccess::bePanelActive() {
    return IsShown(self);
}

void PanelGameSuccess::openPanel() {
    if (GamePanel::self) GamePanel::self->SetJoySticMove();
    leaving_ = false;
    gameObject().SetActive(true);
    Data* d = Data::self;
    if (d) {
        // Runs while the indexes still name the vehicles that were played. The trials are undone
        // next, and both steps come before updateGameData, whose save then holds the player's own
        // choice.
        d->UpdateGamePlayRoleHp();
        RestoreTrial(d->tryLastPlayerI, d->curPlayerI);
        RestoreTrial(d->tryLastFollowCI, d->curFollowCI);
    }
    // Must precede the log entry below, which reads levelTargetStars and the reward items after
    // this call has worked on them.
    updateGameData();
    initPanelAni();
    if (Logment::self && d) {
        const float t = d->passGameUseTime;
        const int seconds = Tool::WholeNumber(t);
        SettleReward* reward = settleReward.get();
        // The first reward entry is logged as the coin amount; without a reward component or with
        // an empty list it is 0.
        const int coins = reward && !reward->gameItems.empty() ? reward->gameItems[0].itemNum : 0;
        Logment::self->setDeathLog(DeathLog(0, d->curReviveNum, "0_0", 1, levelTargetStars, coins, seconds));
    }
    TeachMgr::FinishLevelEndSteps(d ? d->selectChapterI : -1);
}

void PanelGameSuccess::updateGameData() {
    if (EnargyMgr::self) EnargyMgr::self->updateEnargy(1);
    // Before progress moves: a first clear still pays its first-clear diamonds.
    if (SettleReward* reward = settleReward.get()) reward->GetRewardData();
    Data* d = Data::self;
    if (!d) return;
    // Progress moves only when the chapter right after the last passed one is won: with 3 passed,
    // winning 4 moves it to 4, while replaying 2 changes nothing. With a ChapterMaxNum of 25,
    // winning chapter 24 raises the value from 23 to 24, and the cap below returns it to 23, so 24
    // still counts as next.
    if (d->selectChapterI == d->savePassChapterI + 1) {
        ++d->savePassChapterI;
        // The last chapter stays the next one and can be played again.
        if (d->savePassChapterI + 2 > d->ChapterMaxNum) d->savePassChapterI = d->ChapterMaxNum - 2;
    }
    if (SettleTarget* target = settleTarget.get()) {
        // The rule reads the chapter row the component takes when enabled; it may not have been enabled yet.
        target->OnEnable();
        levelTargetStars = target->getSettleTarget(true);
    } else {
        // Without the target component a win is still worth one star.
        levelTargetStars = 1;
    }
    const int i = d->selectChapterI;
    if (i >= 0) {
        // The star list grows on demand: winning chapter 4 with three entries extends it to five,
        // the new ones at 0. A result replaces the stored one only if it is higher, so 2 stars
        // never overwrite 3.
        if (static_cast<int>(d->chapterStars.size()) <= i) d->chapterStars.resize(i + 1, 0);
        if (levelTargetStars > d->chapterStars[i]) d->chapterStars[i] = levelTargetStars;
    }
    // One save at the end covers the changes made above, so progress and stars are written
    // together.
    d->SetSaveData();
}

void PanelGameSuccess::initPanelAni() {
    SetShown(titleTF, false);
    SetShown(settleStars, false);
    SetShown(panel_bgTF, false);
    SetShown(settleTarget, false);
    SetShown(settleReward, false);
    SetShown(sortCompent, false);
    SetShown(settleBtnContrl, false);
    SetShown(roleShowTF, false);
    SetShown(btnNextTF, false);
    SetShown(btnVipTF, false);
    SetShown(btnVideo, false);
    SetShown(partilceTF, false);
    // canClick blocks the buttons and BtnBack until Reveal has finished. bePanelAni hands the
    // start of the animation to Update.
    bePanelAniOver = false;
    canClick = false;
    bePanelAni = true;
    // The index counts from zero, so 24 is what BtnBack calls level 25. The number is fixed here
    // and does not follow ChapterMaxNum, so a change in the number of chapters must be made here
    // too.
    const bool last = Data::self && Data::self->selectChapterI == 24;
    SetShown(passLevelTF, last);
    SetShown(nextLevelTF, !last);
}

void PanelGameSuccess::Update() {
    // The flag is cleared at once, so one opening starts one reveal. Stopping the running routines
    // first keeps a reveal left from an earlier opening from showing parts in step with the new
    // one.
    if (!bePanelAni) return;
    bePanelAni = false;
    StopAllRoutines();
    StartRoutine(Reveal());
}

// The waits add up to 3.1 seconds (0.2, 1.5, 0.3, 0.8 and 0.3) before the screen accepts input. A
// part is activated before its show method is called, and the star count comes from
// updateGameData, which has run by then.
Routine PanelGameSuccess::Reveal() {
    SetShown(titleTF, true);
    co_await Wait(0.2f);
    SetShown(settleStars, true);
    if (SettleStars* stars = settleStars.get()) stars->showStars(levelTargetStars);
    co_await Wait(1.5f);
    SetShown(panel_bgTF, true);
    SetShown(settleTarget, true);
    if (SettleTarget* target = settleTarget.get()) target->showSettleTarget(true, false);
    co_await Wait(0.3f);
    SetShown(settleReward, true);
    if (SettleReward* reward = settleReward.get()) reward->showDetials();
    co_await Wait(0.8f);
    Data* d = Data::self;
    const int chapter = d ? d->selectChapterI : 0;
    SetShown(btnVideo, ADControl::instance && ADControl::instance->CanShowSuccessVideo(chapter));
    // These buttons appear 0.3 seconds before canClick is set; a press in that time is ignored.
    SetShown(btnNextTF, true);
    SetShown(btnVipTF, true);
    co_await Wait(0.3f);
    SetShown(sortCompent, true);
    SetShown(settleBtnContrl, true);
    SetShown(roleShowTF, true);
    if (d) {
        // The suggested role must be stored before showSettlePushPay, which draws from roleType
        // and roleI. Without Data the earlier values are used.
        const Role push = d->getSettlePushRole(chapter);
        roleType = push.roleType;
        roleI = push.roleI;
    }
    showSettlePushPay();
    SetShown(partilceTF, true);
    bePanelAniOver = true;
    canClick = true;
    // Holds after the first chapter is won while no later one has been passed, so replaying it at
    // that stage shows the pointing finger again. BtnBack takes the finger away.
    if (d && d->savePassChapterI == 0 && d->selectChapterI == 0 && PanelTeach::self && btnNextTF)
        PanelTeach::self->SetFreeTeach(&btnNextTF->transform(), Vector3(), true, TeachFingerDic::F_LeftDown);
    ShowPushGift();
}

void PanelGameSuccess::showSettlePushPay() {
    SettleRoleShow::Show(roleType, roleI, showTanks.get(), showPlanes.get(), sortCompent.get(), settleBtnContrl.get(),
                         true);
}

void PanelGameSuccess::ShowPushGift() {
    // A gift box takes precedence, so at most one of the two offers opens over the result.
    if (ShowGiftBox::beShowGiftBox(GiftBoxPathEnum::Path_Settle)) return;
    ADControl* ad = ADControl::instance;
    if (ad && ad->HasAd(WatchVideoSite::Vostrel的生日礼物) &&
        !ad->CheckWatchVideoShowTimeOver(WatchVideoType::Vostrel礼物_结算))
        PanelGiftVSTLW::OpenPanel(WatchVideoType::Vostrel礼物_结算);
}

void PanelGameSuccess::OnButtonClick(GameObject* go) {
    // A null object would match a button reference that is empty, so it is rejected together with
    // early clicks.
    if (!canClick || !go) return;
    PlayBtnBackSound();
    SettleBtnContrl* btns = settleBtnContrl.get();
    if (go == btnNext.get())
        BtnBack();
    else if (go == btnUnLock.get()) {
        if (btns) btns->BtnUnLock();
    } else if (go == btnUpLV.get()) {
        if (btns) btns->BtnUpdateLv();
    } else if (go == btnRepair.get()) {
        if (btns) btns->BtnRepair();
    } else if (go == btnVip.get())
        BtnVip();
    else if (go == btnVideo.get())
        OnClickToShowVideoDoubleReward();
}

void PanelGameSuccess::BtnVip() {
    SendPage("VIP", LogmentPathEnum::Path_Vip);
    PanelVip::OpenPanel(false);
}

void PanelGameSuccess::OnClickToShowVideoDoubleReward() {
    // Nothing is granted here; the reward waits for DoubleRewardWatched to be called with true.
    if (ADControl* ad = ADControl::instance)
        ad->SetWatchVideo(static_cast<int>(WatchVideoSite::结算界面双倍领取),
                          BindLive(this, &PanelGameSuccess::DoubleRewardWatched));
}

void PanelGameSuccess::DoubleRewardWatched(bool ok) {
    // A video that was not completed gives nothing and leaves the button in place for another try.
    if (!ok) return;
    if (UiMgr::self)
        if (PanelShowTips* tips = UiMgr::self->panelShowTips.get())
            tips->ShowWordTips("您观看视频成功，获得双倍奖励！");
    if (ADControl::instance && Data::self) ADControl::instance->SaveShowSuccessVideo(Data::self->selectChapterI);
    if (SettleReward* reward = settleReward.get()) reward->GetRewardDouble();
    // Hiding the button keeps the reward from being doubled again from this screen.
    SetShown(btnVideo, false);
}

void PanelGameSuccess::BtnBack() {
    // canClick is tested here as well because the phone's back key reaches this method without
    // passing through OnButtonClick.
    if (!canClick || leaving_) return;
    SendPage("返回", LogmentPathEnum::Path_SelectTank);
    if (PanelTeach::self) PanelTeach::self->SetFreeTeach(nullptr, Vector3(), false, TeachFingerDic::F_LeftDown);
    const int level = Data::self ? Data::self->selectChapterI + 1 : 1;
    // The callback may run much later, so it holds a Ref and looks the screen up again, doing
    // nothing if it is gone. leaving_ is not yet set while the video is pending; ReturnToGarage
    // sets it, so repeated calls still start one return.
    Ref<PanelGameSuccess> me(this);
    if (PanelVideoGet::ShowResultVideo(level, [me] {
            if (PanelGameSuccess* p = me.get()) p->ReturnToGarage();
        }))
        return;
    if (GamePanel::self) GamePanel::self->gameObject().SetActive(false);
    ReturnToGarage();
}

void PanelGameSuccess::ReturnToGarage() {
    if (leaving_) return;
    leaving_ = true;
    StartRoutine(StartGoBackCapter());
}

Routine PanelGameSuccess::StartGoBackCapter() {
    if (GamePanel::self) GamePanel::self->gameObject().SetActive(false);
    Data* d = Data::self;
    if (d) {
        d->isGameOver = true;
        // Pooled objects and pooled UI are hidden before the scene change, so none of them stays
        // visible over the loading screen or in the garage.
        if (d->objectPool) d->objectPool->SetHideAll();
        if (d->uiPool) d->uiPool->SetHideAll();
    }
    PanelLoading* loading = UiMgr::self ? UiMgr::self->panelLoading.get() : nullptr;
    if (loading) loading->openPanel();
    SoundEffectMgr* s = SoundEffectMgr::self;
    if (s) {
        s->SetLoopAudioStop();
        s->SetPlayBgAC(s->M_BG_Menu);
    }
    // The screen stays active until the load is done, so its pause lasts through the load and is
    // released by OnDisable at SetActive(false). Without a loading panel no scene is loaded and
    // the selection screen opens directly.
    if (loading) co_await loading->StartLoadScene("Clear");
    gameObject().SetActive(false);
    leaving_ = false;
    PanelSelectTank::OpenPanel(false, false, false);
}

void PanelGameSuccess::Register(TypeBuilder<PanelGameSuccess>& t) {
    using P = PanelGameSuccess;
    t.base<PanelBase>()
        .field("titleTF", &P::titleTF)
        .field("settleStars", &P::settleStars)
        .field("panel_bgTF", &P::panel_bgTF)
        .field("settleTarget", &P::settleTarget)
        .field("settleReward", &P::settleReward)
        .field("sortCompent", &P::sortCompent)
        .field("settleBtnContrl", &P::settleBtnContrl)
        .field("roleShowTF", &P::roleShowTF)
        .field("showTanks", &P::showTanks)
        .field("showPlanes", &P::showPlanes)
        .field("partilceTF", &P::partilceTF)
        .field("btnNextTF", &P::btnNextTF)
        .field("btnVipTF", &P::btnVipTF)
        .field("nextLevelTF", &P::nextLevelTF)
        .field("passLevelTF", &P::passLevelTF)
        .field("btnUnLock", &P::btnUnLock)
        .field("btnUpLV", &P::btnUpLV)
        .field("btnRepair", &P::btnRepair)
        .field("btnVip", &P::btnVip)
        .field("btnNext", &P::btnNext)
        .field("btnVideo", &P::btnVideo)
        .method("OnClickToShowVideoDoubleReward", &P::OnClickToShowVideoDoubleReward);
}
