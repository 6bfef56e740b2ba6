/*
 * Settles a finished duel and leads the player out of it. OpenPanel reaches openPanel, which
 * applies the result at once: durability, streak, championship point and coins. It then hides the
 * widgets and sets bePanelAni, so the next Update starts showPanelAni, which reveals them in steps
 * and sets canClick at the end. Leaving goes from BackToMenu, through a video when one is offered,
 * to StartReturn and StartGoBackCapter, which loads the scene and opens the next panel. canClick
 * and leaving_ guard these steps against early and repeated input, and pauseHeld_ ties the game's
 * pause to the panel being enabled.
 */
#include "game/modes/PanelBattleSettle.h"

#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/Waits.h"
#include "game/core/Data.h"
#include "game/core/Pool.h"
#include "game/core/SoundEffectMgr.h"
#include "game/core/TimeScale.h"
#include "game/core/Tool.h"
#include "game/garage/PanelSelectChapter.h"
#include "game/garage/PanelSelectTank.h"
#include "game/garage/PanelTryUseRole.h"
#include "game/garage/PanelVideoGet.h"
#include "game/garage/Role.h"
#include "game/garage/RoleCostData.h"
#include "game/garage/SettleReward.h"
#include "game/garage/SettleRoleShow.h"
#include "game/garage/ShowPlanes.h"
#include "game/garage/ShowTanks.h"
#include "game/garage/SortCompent.h"
#include "game/level/StoryDialogMgr.h"
#include "game/level/TeachMgr.h"
#include "game/modes/BattleMode.h"
#include "game/modes/BattleModeManager.h"
#include "game/services/ADControl.h"
#include "game/services/DeathLog.h"
#include "game/services/Logment.h"
#include "game/services/LogmentPathEnum.h"
#include "game/services/PageLog.h"
#include "game/services/TarvicManager.h"
#include "game/services/WatchVideoSite.h"
#include "game/services/WatchVideoType.h"
#include "game/shop/PanelGiftRole1CJ.h"
#include "game/shop/PanelGiftVSTLW.h"
#include "game/shop/PanelVip_ZhiZun.h"
#include "game/shop/ShowGiftBox.h"
#include "game/ui/GamePanel.h"
#include "game/ui/PanelLoading.h"
#include "game/ui/PanelShowTips.h"
#include "game/ui/UiMgr.h"

#include <algorithm>

using namespace eng;

PanelBattleSettle* PanelBattleSettle::self = nullptr;
int PanelBattleSettle::successNum = 0;
int PanelBattleSettle::openCalls = 0;

namespace {

// Used both as an index into _savePlayers and as the tank number handed to PanelTryUseRole, so the
// two must keep the same order.
constexpr int kStrongTank = 6;

Routine Wait(float seconds) {
    if (Data::self)
        co_await Data::self->GameDelayTime(seconds);
    else
        co_await WaitSeconds{seconds};
}

void SetShown(const Ref<GameObject>& go, bool show) {
    if (GameObject* g = go.get()) g->SetActive(show);
}

// Switches the component's whole game object, not the component alone, so children disappear with
// it. An unset reference is skipped.
template <class C> void SetShown(const Ref<C>& c, bool show) {
    if (C* p = c.get()) p->gameObject().SetActive(show);
}

void SetText(const Ref<Text>& t, const std::string& s) {
    if (Text* x = t.get()) x->text = s;
}

std::string PointsText(int points) {
    return "+" + std::to_string(points) + "分";
}

// A video counts as offered when the site has an ad ready and the limit for this type is not used
// up. Without ADControl nothing is offered.
bool VideoOffered(WatchVideoSite site, WatchVideoType type) {
    const ADControl* ad = ADControl::instance;
    return ad && ad->HasAd(site) && !ad->CheckWatchVideoShowTimeOver(type);
}

} // namespace

void PanelBattleSettle::OpenPanel(bool beSuccess) {
    ++openCalls;
    if (FindPanel(self, panelName))
        self->openPanel(beSuccess);
    else
        Log::Error("PanelBattleSettle: no panel template \"", panelName, "\"");
}

bool PanelBattleSettle::bePanelActive() {
    return IsShown(self);
}

void PanelBattleSettle::Awake() {
    self = this;
    AddEventListener({btnBack, btnContinue, btnBuy, btnUpdateLv, btnRepair, btnStrong, btnWatchVideo});
    SetControlPhoneBack();
}

// pauseHeld_ records that this panel asked for the pause, so each request is matched by one
// release in OnDisable, or in OnDestroy if the flag is still set there.
void PanelBattleSettle::OnEnable() {
    if (!pauseHeld_) {
        TimeScale::SetPause(true);
        pauseHeld_ = true;
    }
}

void PanelBattleSettle::OnDisable() {
    if (pauseHeld_) TimeScale::SetPause(false);
    pauseHeld_ = false;
}

void PanelBattleSettle::OnDestroy() {
    if (pauseHeld_) TimeScale::SetPause(false);
    pauseHeld_ = false;
    // A newer panel may already have taken self in its Awake, so only the current holder clears
    // it.
    if (self == this) self = nullptr;
}

// The first entry of gameItems is read as the coins. Before GetRewardDataOnPK has filled the list,
// or with no SettleReward, the count is 0.
int PanelBattleSettle::CoinCount() const {
    const SettleReward* r = settleReward.get();
    return r && !r->gameItems.empty() ? r->gameItems[0].itemNum : 0;
}

void PanelBattleSettle::openPanel(bool success) {
    if (GamePanel::self) GamePanel::self->SetJoySticMove();
    beSuccess = success;
    leaving_ = false;
    // Activation comes early because OnEnable takes the pause and Update, which starts the reveal,
    // needs an active object.
    gameObject().SetActive(true);
    Data* d = Data::self;
    if (d) d->isGameOver = true;
    if (SoundEffectMgr* s = SoundEffectMgr::self) s->SetPlayEffectAC(success ? s->E_Settle_Success : s->E_Settle_Fail);

    // The duel's damage stays on the tank as lost durability.
    const BattleMode* battle = BattleMode::mInstance;
    const BattleObject* fighter = battle ? battle->battlePlayer.get() : nullptr;
    if (d && fighter) {
        // The last hit can push curHp below zero, so a tank at -35 is stored with 0 durability.
        if (Data::SavePlayer* rec = d->GetSavePlayer(RoleType::T_Tank, fighter->roleI))
            rec->Hp = std::max(0, fighter->curHp);
        d->SetSaveData();
    }

    BattleModeManager* mgr = BattleModeManager::mInstance;
    pointsAdded_ = 0;
    if (success) {
        // successNum is the streak and falls back to 0 on a loss, while pkSuccessNum is left alone
        // by a loss here.
        ++successNum;
        ++BattleModeManager::pkSuccessNum;
        if (StoryDialogMgr::self) StoryDialogMgr::self->SetShowDialogFlag(-1);
        if (mgr) {
            // The point goes in before the rank is refreshed, so the refresh works on the new
            // total. The rival is cleared last.
            mgr->SetPlayerChampionshipPoint(1, -1);
            mgr->RefreshBattleRankOnPlayer();
            mgr->ClearRivalData();
        }
        pointsAdded_ = 1;
    } else {
        successNum = 0;
    }

    // initPanelAni does not touch this button, so it is hidden here and stays so until
    // showPanelAni has checked for a video.
    SetShown(btnWatchVideo, false);
    initPanelAni();
    // The reward data must be drawn up before the coin label and the log entry below, since both
    // read it through CoinCount.
    if (SettleReward* r = settleReward.get()) r->GetRewardDataOnPK(success);
    SetText(rewardChampionshipPoint, PointsText(pointsAdded_));
    SetText(rewardCoins, std::to_string(CoinCount()));
    SetShown(success_back, success);
    SetShown(fail_back, !success);

    if (Logment::self && d)
        Logment::self->setDeathLog(DeathLog(0, d->curReviveNum, "0_0", success ? 1 : 0, 0, CoinCount(),
                                            Tool::WholeNumber(d->passGameUseTime)));
    TeachMgr::setTeachTimes(TeachEnum::教学_对战点击屏幕, -2);
}

// Puts the panel back to its state before the reveal, which matters because the same panel is
// opened again for later duels. Setting bePanelAni leaves the start of the routine to Update.
void PanelBattleSettle::initPanelAni() {
    SetShown(backGroundAni, false);
    SetShown(rewardObj, false);
    SetShown(settleReward, false);
    SetShown(roleShowTF, false);
    SetShown(btnContinue, false);
    SetShown(btnBack, false);
    SetShown(btnStrong, false);
    SetShown(settleBtnContrl, false);
    SetShown(successParticle, false);
    // Update stops the routines of an earlier opening, including the one that would clear this
    // flag. Left set, it would keep the background from going back to idle.
    backLoopPending_ = false;
    bePanelAni = true;
    canClick = false;
}

void PanelBattleSettle::Update() {
    if (bePanelAni) {
        bePanelAni = false;
        // Ends a reveal still running from an earlier opening, which would otherwise show widgets
        // and unlock clicks ahead of the new one.
        StopAllRoutines();
        StartRoutine(showPanelAni());
    }
    UpdateBackground();
}

// Drives the background by polling its animator. After the entrance a win plays pk_back_ani and a
// loss rests in pk_back_idle. A win then alternates: two plays of pk_back_ani, three seconds of
// idle, and again.
void PanelBattleSettle::UpdateBackground() {
    Animator* a = backGroundAni.get();
    if (!a || !a->gameObject().activeInHierarchy()) return;
    const AnimatorStateInfo info = a->GetCurrentAnimatorStateInfo(0);
    if (info.IsName("pk_back_appear") && info.normalizedTime >= 1.f) {
        a->Play(beSuccess ? "pk_back_ani" : "pk_back_idle", 0, 0.f);
    } else if (info.IsName("pk_back_ani") && info.normalizedTime >= 2.f && !backLoopPending_) {
        a->Play("pk_back_idle", 0, 0.f);
        backLoopPending_ = true;
        // Both references are passed as arguments, not captured, because a coroutine keeps its
        // parameters while the lambda object and its captures are gone after this statement. They
        // are checked again after the wait.
        Ref<Animator> anim(a);
        Ref<PanelBattleSettle> me(this);
        // A real-time wait: the panel holds the game paused.
        StartRoutine([](Ref<Animator> anim, Ref<PanelBattleSettle> me) -> Routine {
            co_await WaitRealSeconds{3.f};
            if (PanelBattleSettle* p = me.get()) p->backLoopPending_ = false;
            if (Animator* x = anim.get(); x && x->gameObject().activeInHierarchy()) x->Play("pk_back_ani", 0, 0.f);
        }(anim, me));
    }
}

// Reveals the result step by step. showDetials returns how long its own display takes; if that is
// 1.2, clicks open after 0.5 + 1.2 + 0.3 = 2 seconds.
Routine PanelBattleSettle::showPanelAni() {
    SetShown(backGroundAni, true);
    if (Animator* a = backGroundAni.get()) a->Play("pk_back_appear", 0, 0.f);
    co_await Wait(0.5f);
    SetShown(rewardObj, true);
    SetShown(settleReward, true);
    float pop = 0.f;
    if (SettleReward* r = settleReward.get()) pop = r->showDetials();
    co_await Wait(pop);
    // These buttons are visible from here on but do not react until canClick is set below.
    SetShown(btnContinue, true);
    SetShown(btnBack, true);
    co_await Wait(0.3f);
    SetShown(roleShowTF, true);
    Data* d = Data::self;
    // The strengthen offer and the ordinary role buttons exclude each other. The first shows the
    // tank in use, the second the role suggested by getSettlePushRole. The choice must precede
    // showSettlePushPay, which reads roleType and roleI.
    if (ShowBtnStrong()) {
        SetShown(btnStrong, true);
        SetShown(settleBtnContrl, false);
        roleType = RoleType::T_Tank;
        roleI = d ? d->curPlayerI : 0;
    } else {
        SetShown(btnStrong, false);
        SetShown(settleBtnContrl, true);
        if (d) {
            const Role push = d->getSettlePushRole(1);
            roleType = push.roleType;
            roleI = push.roleI;
        }
    }
    showSettlePushPay();
    if (beSuccess) SetShown(successParticle, true);
    canClick = true;
    SetShown(btnWatchVideo, VideoOffered(WatchVideoSite::对战结算双倍奖励, WatchVideoType::对战结算双倍奖励));
    ShowPushGift();
}

// Offered after a loss, with bePopRole set, while at least one of three things is lacking: the
// PanelGiftRole1CJ purchase, saveVip3, or tank 6 at a level above 0. The size test keeps the index
// in range on a short save.
bool PanelBattleSettle::ShowBtnStrong() const {
    const TarvicManager* t = TarvicManager::self;
    if (!t || !t->bePopRole || beSuccess) return false;
    if (!PanelGiftRole1CJ::CheckBuy()) return true;
    const Data* d = Data::self;
    const bool hasTop = d && d->saveVip3;
    const bool hasTank6 = d && static_cast<int>(d->_savePlayers.size()) > kStrongTank &&
                          d->_savePlayers[static_cast<size_t>(kStrongTank)].level > 0;
    return !(hasTop && hasTank6);
}

// Opens the first offer still open, in the same order as ShowBtnStrong checks them. With all three
// in hand the click does nothing.
void PanelBattleSettle::BtnStrong() {
    const Data* d = Data::self;
    if (!PanelGiftRole1CJ::CheckBuy()) {
        PanelGiftRole1CJ::OpenPanel(false, true);
    } else if (!(d && d->saveVip3)) {
        PanelVip_ZhiZun::OpenPanel(false, true);
    } else if (!(d && static_cast<int>(d->_savePlayers.size()) > kStrongTank &&
                 d->_savePlayers[static_cast<size_t>(kStrongTank)].level > 0)) {
        PanelTryUseRole::OpenPanel(RoleType::T_Tank, kStrongTank, true, false, nullptr, true);
    }
}

// Swaps the two button groups and redraws the role chosen earlier; it does not choose a new one.
void PanelBattleSettle::SetShowStrong(bool beStrong) {
    SetShown(btnStrong, beStrong);
    SetShown(settleBtnContrl, !beStrong);
    showSettlePushPay();
}

void PanelBattleSettle::showSettlePushPay() {
    SettleRoleShow::Show(roleType, roleI, showTanks.get(), showPlanes.get(), sortCompent.get(), settleBtnContrl.get(),
                         true);
}

void PanelBattleSettle::ShowPushGift() {
    ShowGiftBox::beShowGiftBox(GiftBoxPathEnum::Path_Settle);
    if (VideoOffered(WatchVideoSite::Vostrel的生日礼物, WatchVideoType::Vostrel礼物_结算))
        PanelGiftVSTLW::OpenPanel(WatchVideoType::Vostrel礼物_结算);
}

void PanelBattleSettle::OnButtonClick(GameObject* go) {
    // Besides the lock, this rejects a null object, which would otherwise equal the first button
    // reference left unset.
    if (!canClick || !go) return;
    PlayBtnBackSound();
    SettleBtnContrl* btns = settleBtnContrl.get();
    if (go == btnBack.get())
        BtnBack();
    else if (go == btnContinue.get())
        BtnContinue();
    else if (go == btnBuy.get()) {
        if (btns) btns->BtnUnLock();
    } else if (go == btnUpdateLv.get()) {
        if (btns) btns->BtnUpdateLv();
    } else if (go == btnRepair.get()) {
        if (btns) btns->BtnRepair();
    } else if (go == btnStrong.get())
        BtnStrong();
    else if (go == btnWatchVideo.get())
        OnClickToWatchVideo();
}

// Pays nothing itself. The doubling happens in VideoWatched, when the callback comes.
void PanelBattleSettle::OnClickToWatchVideo() {
    ADControl* ad = ADControl::instance;
    if (!ad) return;
    ad->SetControlWatchVideo(WatchVideoType::对战结算双倍奖励, WatchVideoSite::对战结算双倍奖励, false,
                             BindLive(this, &PanelBattleSettle::VideoWatched), false);
}

void PanelBattleSettle::VideoWatched() {
    if (UiMgr::self)
        if (PanelShowTips* tips = UiMgr::self->panelShowTips.get()) tips->ShowWordTips("观看视频成功，获得双倍奖励！");
    // Hidden so that the doubling can't be asked for again from this result.
    SetShown(btnWatchVideo, false);
    // openPanel has already given one point for the win, so this adds the second and the label
    // reads +2. After a loss only the coins double.
    if (beSuccess) {
        if (BattleModeManager* mgr = BattleModeManager::mInstance) mgr->SetPlayerChampionshipPoint(1, -1);
        pointsAdded_ = 2;
        SetText(rewardChampionshipPoint, PointsText(pointsAdded_));
    }
    if (SettleReward* r = settleReward.get()) r->GetRewardDouble();
    // The multiplication is done in long long so a large count can't overflow. A CoinCount of 150
    // is shown as 300.
    SetText(rewardCoins, std::to_string(static_cast<long long>(CoinCount()) * 2));
}

void PanelBattleSettle::BtnContinue() {
    if (!canClick) return;
    if (Logment::self)
        Logment::self->setPageGoto(PageLog(PageEnum::Page_Btn, "继续", LogmentPathEnum::对战模式准备界面));
    BackToMenu(true);
}

// canClick is tested here as well because this override can be called without passing through
// OnButtonClick, and leaving during the reveal must stay blocked.
void PanelBattleSettle::BtnBack() {
    if (!canClick) return;
    if (Logment::self)
        Logment::self->setPageGoto(PageLog(PageEnum::Page_Btn, "返回", LogmentPathEnum::Path_SelectTank));
    BackToMenu(false);
}

void PanelBattleSettle::BackToMenu(bool next) {
    // Two leaves at once would start two scene loads. The flag stays set through the video and the
    // load, and is cleared when the return finishes or the panel is opened anew.
    if (leaving_) return;
    leaving_ = true;
    canClick = false;
    ADControl* ad = ADControl::instance;
    if (!ad || !ad->HasAd(WatchVideoSite::结算强弹广告) || ad->CheckWatchVideoShowTimeOver(WatchVideoType::对战结算)) {
        StartReturn(next);
        return;
    }
    // The video may outlast the panel, so the callback holds a reference and checks it, and looks
    // ADControl up again.
    Ref<PanelBattleSettle> me(this);
    ad->SetWatchVideo(static_cast<int>(WatchVideoSite::结算强弹广告), [me, next](bool ok) {
        ADControl* a = ADControl::instance;
        // The showing is counted even when ok is false, so a broken-off video also uses up the
        // limit.
        if (a)
            a->SetWatchVideoSaveTimes(WatchVideoType::对战结算,
                                      a->GetWatchVideoShowTime(WatchVideoType::对战结算, false) + 1);
        PanelBattleSettle* p = me.get();
        if (!p) return;
        // A failed video brings no reward but must still lead out, since canClick is already off
        // and the player would be stuck.
        if (!ok || !a) {
            p->StartReturn(next);
            return;
        }
        const std::vector<GameItemData> rewards = a->GetWatchVideoReward(WatchVideoType::对战结算);
        // The items are credited before PanelVideoGet opens; that panel announces them and its
        // callback starts the return.
        if (Data* d = Data::self)
            for (const GameItemData& r : rewards)
                d->upateGameSaveData(r.itemEnum, r.itemNum);
        PanelVideoGet::OpenPanel("恭喜您观看视频成功，获得大量奖励", rewards, true, [me, next] {
            if (PanelBattleSettle* q = me.get()) q->StartReturn(next);
        });
    });
}

void PanelBattleSettle::StartReturn(bool next) {
    if (GamePanel::self) GamePanel::self->gameObject().SetActive(false);
    // The routine outlives this panel's own deactivation only on a behaviour that stays active.
    Behaviour* owner = UiMgr::self ? static_cast<Behaviour*>(UiMgr::self) : this;
    owner->StartRoutine(StartGoBackCapter(next));
}

Routine PanelBattleSettle::StartGoBackCapter(bool next) {
    // Taken before the first wait, because the panel can be destroyed while the scene loads. After
    // the wait the code goes through this reference, not through its own members.
    Ref<PanelBattleSettle> me(this);
    if (Data* d = Data::self) {
        d->isGameOver = true;
        if (d->objectPool) d->objectPool->SetHideAll();
        if (d->uiPool) d->uiPool->SetHideAll();
    }
    PanelLoading* loading = UiMgr::self ? UiMgr::self->panelLoading.get() : nullptr;
    if (loading) loading->openPanel();
    if (SoundEffectMgr* s = SoundEffectMgr::self) {
        s->SetLoopAudioStop();
        s->SetPlayBgAC(s->M_BG_Menu);
    }
    if (loading) co_await loading->StartLoadScene("Clear");
    if (PanelBattleSettle* p = me.get()) {
        // Switching off only after the load keeps the pause held meanwhile, as OnDisable is what
        // releases it. If the panel is gone, the next one still opens.
        p->gameObject().SetActive(false);
        p->leftToNext = next;
        p->leaving_ = false;
    }
    if (next) {
        PanelSelectChapter::bePushGift = false;
        PanelSelectChapter::OpenPanel(false, false, true);
    } else {
        PanelSelectTank::OpenPanel(false, false, false);
    }
}

void PanelBattleSettle::Register(TypeBuilder<PanelBattleSettle>& t) {
    using P = PanelBattleSettle;
    // Only the references to other objects are registered. Result and state values such as
    // beSuccess, roleI and canClick are left out and are set at run time.
    t.base<PanelBase>()
        .field("btnBack", &P::btnBack)
        .field("btnContinue", &P::btnContinue)
        .field("btnBuy", &P::btnBuy)
        .field("btnUpdateLv", &P::btnUpdateLv)
        .field("btnRepair", &P::btnRepair)
        .field("btnStrong", &P::btnStrong)
        .field("btnWatchVideo", &P::btnWatchVideo)
        .field("successParticle", &P::successParticle)
        .field("success_back", &P::success_back)
        .field("fail_back", &P::fail_back)
        .field("rewardObj", &P::rewardObj)
        .field("rewardChampionshipPoint", &P::rewardChampionshipPoint)
        .field("rewardCoins", &P::rewardCoins)
        .field("settleReward", &P::settleReward)
        .field("sortCompent", &P::sortCompent)
        .field("settleBtnContrl", &P::settleBtnContrl)
        .field("showTanks", &P::showTanks)
        .field("showPlanes", &P::showPlanes)
        .field("roleShowTF", &P::roleShowTF)
        .field("backGroundAni", &P::backGroundAni);
}
