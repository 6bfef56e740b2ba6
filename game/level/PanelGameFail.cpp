/*
 * Runs the screen shown after a lost level: it pauses the game, offers a vehicle to unlock,
 * upgrade or repair, and leads back to the garage. OpenPanel finds the panel and openPanel
 * prepares and shows it; showDetials picks the offered role, which the settle buttons then act on.
 * The way back goes from BtnBack, through an optional result video, to Leave and the
 * ReturnToGarage routine. Two flags hold this together: pauseHeld_ keeps the panel to one pause,
 * and leaving_ keeps the return from starting twice.
 */
#include "game/level/PanelGameFail.h"

#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "game/core/Data.h"
#include "game/core/Pool.h"
#include "game/core/SoundEffectMgr.h"
#include "game/core/TimeScale.h"
#include "game/core/Tool.h"
#include "game/garage/PanelSelectTank.h"
#include "game/garage/PanelVideoGet.h"
#include "game/garage/RoleCostData.h"
#include "game/garage/SettleRoleShow.h"
#include "game/garage/SettleTarget.h"
#include "game/garage/ShowPlanes.h"
#include "game/garage/ShowTanks.h"
#include "game/garage/SortCompent.h"
#include "game/level/ChapterMgr.h"
#include "game/level/TeachMgr.h"
#include "game/services/ADControl.h"
#include "game/services/DeathLog.h"
#include "game/services/Logment.h"
#include "game/services/PageLog.h"
#include "game/shop/PanelGiftVSTLW.h"
#include "game/shop/PanelVip.h"
#include "game/shop/ShowGiftBox.h"
#include "game/ui/GamePanel.h"
#include "game/ui/UiMgr.h"

using namespace eng;

PanelGameFail* PanelGameFail::self = nullptr;

namespace {

// Touches the speech volume only while sound is switched on as a whole, so a muted game is not
// made audible when the panel closes.
void SetSpeech(float volume) {
    if (SoundEffectMgr* s = SoundEffectMgr::self; s && s->beAllSoundPlay) s->SetSpeakAudioVolume(volume);
}

void SendPage(PageEnum type, const std::string& goal, LogmentPathEnum path) {
    if (Logment::self) Logment::self->setPageGoto(PageLog(type, goal, path));
}

// The trial vehicle goes back to the one it stood in for.
void RestoreTrial(int& tryLast, int& cur) {
    // A tryLast of -1 means there is nothing to restore. With tryLast 2 and cur 5, cur goes back
    // to 2 and tryLast becomes -1, so calling it again changes nothing.
    if (tryLast != -1 && tryLast != cur) {
        cur = tryLast;
        tryLast = -1;
    }
}

} // namespace

void PanelGameFail::Awake() {
    self = this;
    AddEventListener({btnUnLock, btnUpLV, btnRepair, btnNext, btnVip, btnVideo});
    SetControlPhoneBack();
}

// The pause is released here too if it is still held. Clearing the flag keeps a release in
// OnDisable and one here from both counting.
void PanelGameFail::OnDestroy() {
    if (pauseHeld_) TimeScale::SetPause(false);
    pauseHeld_ = false;
    if (self == this) self = nullptr;
}

void PanelGameFail::OpenPanel() {
    if (FindPanel(self, panelName))
        self->openPanel();
    else
        Log::Error("PanelGameFail: no panel template \"", panelName, "\"");
}

bool PanelGameFail::bePanelActive() {
    return IsShown(self);
}

void PanelGameFail::OnEnable() {
    SetSpeech(0.f);
    if (ADControl* ad = ADControl::instance) {
        ad->ShowAD(8);
        // The gift panel opens on top only when an ad is available for its placement and the
        // showings of this video type are not used up.
        if (ad->HasAd(WatchVideoSite::Vostrel的生日礼物) &&
            !ad->CheckWatchVideoShowTimeOver(WatchVideoType::Vostrel礼物_结算))
            PanelGiftVSTLW::OpenPanel(WatchVideoType::Vostrel礼物_结算);
    }
    if (GameObject* v = btnVideo.get()) v->SetActive(false);
}

void PanelGameFail::OnDisable() {
    SetSpeech(1.f);
    // Every way out lets go of the pause the panel took.
    if (pauseHeld_) TimeScale::SetPause(false);
    pauseHeld_ = false;
}

// Safe to call while the panel is already showing: the contents are refreshed but no second pause
// is taken. The trial vehicles are put back first, so everything after this works with the
// player's own tank and plane indices.
void PanelGameFail::openPanel() {
    Data* d = Data::self;
    if (d) {
        RestoreTrial(d->tryLastPlayerI, d->curPlayerI);
        RestoreTrial(d->tryLastFollowCI, d->curFollowCI);
    }
    // Opened again while shown: still one pause.
    if (!pauseHeld_) {
        TimeScale::SetPause(true);
        pauseHeld_ = true;
    }
    // Clears a flag left from an earlier showing; with it still set, both BtnBack and Leave would
    // return at once.
    leaving_ = false;
    if (GamePanel::self) GamePanel::self->SetJoySticMove();
    gameObject().SetActive(true);
    if (ChapterMgr::self) ChapterMgr::self->GameStart = false;
    showDetials();
    if (d) d->UpdateGamePlayRoleHp();
    if (SoundEffectMgr* s = SoundEffectMgr::self) s->SetPlayEffectAC(s->E_Settle_Fail);
    if (Logment::self && d) {
        // The log takes whole seconds, so the play time is converted from float before it is
        // passed on.
        const float t = d->passGameUseTime;
        const int seconds = Tool::WholeNumber(t);
        Logment::self->setDeathLog(DeathLog(0, d->curReviveNum, "0_0", 0, 0, 0, seconds));
    }
    ShowGiftBox::beShowGiftBox(GiftBoxPathEnum::Path_Settle);
    // Without game data the chapter is passed as -1, which is no valid chapter index.
    TeachMgr::FinishLevelEndSteps(d ? d->selectChapterI : -1);
}

void PanelGameFail::exitPanel() {
    gameObject().SetActive(false);
}

// Stores the suggested role before showSettlePushPay runs, because that method reads roleType and
// roleI. Without game data a default Role is used.
void PanelGameFail::showDetials() {
    const Role push = Data::self ? Data::self->getSettlePushRole(Data::self->selectChapterI) : Role{};
    roleType = push.roleType;
    roleI = push.roleI;
    showSettlePushPay();
    if (SettleTarget* target = settleTarget.get()) target->showSettleTarget(false, false);
}

// Hands over settleBtnContrl along with the displays; it is the same object OnButtonClick later
// calls for unlock, upgrade and repair.
void PanelGameFail::showSettlePushPay() {
    SettleRoleShow::Show(roleType, roleI, showTanks.get(), showPlanes.get(), sortCompent.get(), settleBtnContrl.get(),
                         false);
}

void PanelGameFail::OnButtonClick(GameObject* go) {
    PlayBtnBackSound();
    if (!go) return;
    SettleBtnContrl* btns = settleBtnContrl.get();
    if (go == btnNext.get())
        BtnBack();
    else if (go == btnUnLock.get()) {
        if (btns) btns->BtnUnLock();
    } else if (go == btnUpLV.get()) {
        if (btns) btns->BtnUpdateLv();
    } else if (go == btnRepair.get()) {
        if (btns) btns->BtnRepair();
    } else if (go == btnVip.get()) {
        SendPage(PageEnum::Page_Btn, "VIP", LogmentPathEnum::Path_Vip);
        PanelVip::OpenPanel(false);
    }
}

void PanelGameFail::BtnBack() {
    // A second press while the way back runs would start it twice.
    if (leaving_) return;
    SendPage(PageEnum::Page_Btn, "返回", LogmentPathEnum::Path_SelectTank);
    // Chapter indices start at 0 and the video call takes a number starting at 1, so index 4 is
    // passed as 5. Without game data it is 1.
    const int level = Data::self ? Data::self->selectChapterI + 1 : 1;
    // The callback may run long after this method returns, so it holds a Ref and does nothing if
    // the panel is gone by then. When ShowResultVideo returns false, the panel leaves right away.
    Ref<PanelGameFail> me(this);
    if (PanelVideoGet::ShowResultVideo(level, [me] {
            if (PanelGameFail* p = me.get()) p->Leave();
        }))
        return;
    Leave();
}

// Checks leaving_ again because it is also reached from the video callback, and BtnBack does not
// set the flag while a video is running.
void PanelGameFail::Leave() {
    if (leaving_) return;
    leaving_ = true;
    if (GamePanel::self) GamePanel::self->gameObject().SetActive(false);
    StartRoutine(ReturnToGarage());
}

// Stops the level's sounds and hides its pooled objects, covers the screen with the loading panel,
// and waits for the "Clear" scene before opening the garage. Without a loading panel the scene
// load is skipped and the rest runs at once.
Routine PanelGameFail::ReturnToGarage() {
    SoundEffectMgr* s = SoundEffectMgr::self;
    if (s) s->SetLoopAudioStop();
    if (Data* d = Data::self) {
        d->isGameOver = true;
        if (d->objectPool) d->objectPool->SetHideAll();
        if (d->uiPool) d->uiPool->SetHideAll();
    }
    PanelLoading* loading = UiMgr::self ? UiMgr::self->panelLoading.get() : nullptr;
    if (loading) loading->openPanel();
    if (s) s->SetPlayBgAC(s->M_BG_Menu);
    if (loading) co_await loading->StartLoadScene("Clear");
    // Hiding the panel also releases its pause through OnDisable, so the game stays paused until
    // the scene load has finished.
    exitPanel();
    leaving_ = false;
    PanelSelectTank::OpenPanel(false, false, false);
}

void PanelGameFail::Register(TypeBuilder<PanelGameFail>& t) {
    using P = PanelGameFail;
    t.base<PanelBase>()
        .field("sortCompent", &P::sortCompent)
        .field("settleBtnContrl", &P::settleBtnContrl)
        .field("settleTarget", &P::settleTarget)
        .field("showTanks", &P::showTanks)
        .field("showPlanes", &P::showPlanes)
        .field("btnUnLock", &P::btnUnLock)
        .field("btnUpLV", &P::btnUpLV)
        .field("btnRepair", &P::btnRepair)
        .field("btnNext", &P::btnNext)
        .field("btnVip", &P::btnVip)
        .field("btnVideo", &P::btnVideo)
        .method("exitPanel", &P::exitPanel);
}
