/*
 * Runs the results view of an endless run, from its opening to the scene change that leaves it.
 * OpenPanel finds the panel and calls openPanel, which resets the view and starts Present; that
 * routine reveals the parts in steps, starts the distance count beside itself and sets canClick at
 * its end, so clicks before that do nothing. Both leaving buttons meet in BackToMenu, which may
 * put a rewarded video in front, and StartReturn then hands the scene load to StartGoBackCapter.
 * The leaving flag spans that whole way out and keeps a second leave from starting.
 */
#include "game/modes/PanelEndLessSettle.h"

#include "engine/core/Log.h"
#include "engine/core/Waits.h"
#include "game/core/Data.h"
#include "game/core/GameMode.h"
#include "game/core/Pool.h"
#include "game/core/SoundEffectMgr.h"
#include "game/core/TimeScale.h"
#include "game/core/Tool.h"
#include "game/garage/PanelSelectChapter.h"
#include "game/garage/PanelSelectTank.h"
#include "game/garage/PanelVideoGet.h"
#include "game/garage/RoleCostData.h"
#include "game/garage/SettleBtnContrl.h"
#include "game/garage/SettleReward.h"
#include "game/garage/SettleRoleShow.h"
#include "game/garage/SettleTarget.h"
#include "game/garage/ShowPlanes.h"
#include "game/garage/ShowTanks.h"
#include "game/garage/SortCompent.h"
#include "game/level/PanelTeach.h"
#include "game/modes/EndLessModeMgr.h"
#include "game/services/ADControl.h"
#include "game/services/DeathLog.h"
#include "game/services/Logment.h"
#include "game/services/LogmentPathEnum.h"
#include "game/services/PageLog.h"
#include "game/services/WatchVideoSite.h"
#include "game/services/WatchVideoType.h"
#include "game/shop/GiftBoxPathEnum.h"
#include "game/shop/PanelGiftVSTLW.h"
#include "game/shop/PanelVip.h"
#include "game/shop/ShowGiftBox.h"
#include "game/ui/GamePanel.h"
#include "game/ui/PanelLoading.h"
#include "game/ui/SpriteNumber.h"
#include "game/ui/UiMgr.h"

#include <algorithm>
#include <cmath>

using namespace eng;

PanelEndLessSettle* PanelEndLessSettle::self = nullptr;
int PanelEndLessSettle::openCalls = 0;

namespace {

// A null reference is skipped, so a layout without that part still works.
void Show(const Ref<GameObject>& g, bool on) {
    if (GameObject* o = g.get()) o->SetActive(on);
}

// For component references: switches the object the component sits on. GameObject references take
// the plain overload above, which wins over a template.
template <class T> void Show(const Ref<T>& c, bool on) {
    if (T* b = c.get()) b->gameObject().SetActive(on);
}

} // namespace

void PanelEndLessSettle::OpenPanel() {
    ++openCalls;
    if (PanelEndLessSettle* p = FindPanel(self, panelName)) p->openPanel();
}

float PanelEndLessSettle::CountStep(float runDistance, float aniTM) {
    // With 10 for aniTM a run of 300 counts in steps of 30, in about ten ticks, while a run of 4
    // would give 0.4 and is lifted to 1. An aniTM of zero or less makes the step the whole
    // distance.
    const float s = aniTM > 0.f ? runDistance / aniTM : runDistance;
    return std::isfinite(s) && s > 1.f ? s : 1.f;
}

void PanelEndLessSettle::Awake() {
    AddEventListener(std::vector<Ref<GameObject>>{btnUnLock, btnUpLV, btnRepair, btnNext, btnBack});
    SetControlPhoneBack();
}

void PanelEndLessSettle::OnDestroy() {
    // Cleared only while it still points here, so the pointer to another instance survives this
    // one's end.
    if (self == this) self = nullptr;
}

void PanelEndLessSettle::OnEnable() {
    if (SoundEffectMgr* s = SoundEffectMgr::self) s->SetPlayEffectAC(s->E_Settle_Success);
    // Paired with OnDisable: the pause lasts while the panel is enabled, whichever way it is
    // hidden.
    TimeScale::SetPause(true);
}

void PanelEndLessSettle::OnDisable() {
    TimeScale::SetPause(false);
}

void PanelEndLessSettle::Update() {
    // CountDistance changes just the float; the digits follow it from here, frame by frame.
    if (SpriteNumber* n = endLessDistance.get()) n->nums = Tool::WholeNumber(distance);
}

void PanelEndLessSettle::openPanel() {
    if (GamePanel::self) GamePanel::self->SetJoySticMove();
    gameObject().SetActive(true);
    Data* d = Data::self;
    if (d) d->UpdateGamePlayRoleHp();
    // Hides what an earlier opening revealed, so that Present can bring the parts in one after
    // another again.
    for (const Ref<GameObject>* g : {&LabelDistanceTF, &panel_bgTF, &roleShowTF, &btnNextTF, &partilceTF})
        Show(*g, false);
    Show(settleTarget, false);
    Show(settleReward, false);
    Show(sortCompent, false);
    Show(settleBtnContrl, false);
    distance = 0.f;
    if (SpriteNumber* n = endLessDistance.get()) n->nums = 0;
    // Clicks stay locked until Present has finished; clearing leaving lets BackToMenu run again
    // after an earlier leave.
    canClick = false;
    leaving = false;
    if (Logment::self && d)
        Logment::self->setDeathLog(DeathLog(0, d->curReviveNum, "0_0", 1, 0, d->endLessRewardItemData[0],
                                            Tool::WholeNumber(d->passGameUseTime)));
    StartRoutine(Present());
}

// Timeline from the start: background at 0 s, target at 0.4, distance at 0.7, next button at 1.7,
// everything else at 2.0. The next button is thus visible 0.3 s before it reacts.
Routine PanelEndLessSettle::Present() {
    // The panel pauses the game, so the presentation runs on real time.
    Show(panel_bgTF, true);
    co_await WaitRealSeconds{0.4f};
    Show(settleTarget, true);
    if (SettleTarget* target = settleTarget.get()) target->showSettleTarget(true, true);
    co_await WaitRealSeconds{0.3f};
    Show(LabelDistanceTF, true);
    distance = 0.f;
    // Not awaited: the count runs next to this routine. With the default tick of 0.05 s, about ten
    // steps take half a second and end within the wait below.
    StartRoutine(CountDistance());
    co_await WaitRealSeconds{1.f};
    Show(btnNextTF, true);
    co_await WaitRealSeconds{0.3f};
    Show(sortCompent, true);
    Show(settleBtnContrl, true);
    Show(roleShowTF, true);
    // Without Data the role of the last opening stays, at first tank 0.
    if (const Data* d = Data::self) {
        const Role push = d->getSettlePushRole(d->EnterEndLessModelNum);
        roleType = push.roleType;
        roleI = push.roleI;
    }
    showSettlePushPay();
    Show(partilceTF, true);
    canClick = true;
    ShowPushGift();
}

Routine PanelEndLessSettle::CountDistance() {
    const EndLessModeMgr* m = EndLessModeMgr::Instance();
    const float run = m ? m->moveDistance() : 0.f;
    // The negated test also catches NaN. An infinite run must stop here too: its step would fall
    // back to 1 and the loop would not end.
    if (!(run > 0.f) || !std::isfinite(run)) co_return;
    const float step = CountStep(run, distanceAniTM);
    for (;;) {
        co_await WaitRealSeconds{distanceAniDelay};
        distance += step;
        if (SoundEffectMgr* s = SoundEffectMgr::self) s->SetPlayEffectAC(s->E_Score);
        if (distance >= run) break;
    }
    // The last step may overshoot: a run of 7.5 counts to 8 in steps of 1 and is then set to 7.5.
    // No wait lies between, so Update does not show the 8.
    distance = run;
}

void PanelEndLessSettle::showSettlePushPay() {
    SettleRoleShow::Show(roleType, roleI, showTanks.get(), showPlanes.get(), sortCompent.get(), settleBtnContrl.get(),
                         true);
}

void PanelEndLessSettle::ShowPushGift() {
    // The gift box comes first; the video gift gets its turn when that returns false, and needs
    // both ad checks to agree as well.
    if (ShowGiftBox::beShowGiftBox(GiftBoxPathEnum::Path_Settle)) return;
    ADControl* ad = ADControl::instance;
    if (ad && ad->HasAd(WatchVideoSite::Vostrel的生日礼物) &&
        !ad->CheckWatchVideoShowTimeOver(WatchVideoType::Vostrel礼物_结算))
        PanelGiftVSTLW::OpenPanel(WatchVideoType::Vostrel礼物_结算);
}

void PanelEndLessSettle::OnButtonClick(GameObject* go) {
    if (!canClick || !go) return;
    PlayBtnBackSound();
    SettleBtnContrl* btns = settleBtnContrl.get();
    if (go == btnNext.get())
        BtnNext();
    else if (go == btnBack.get())
        BtnBack();
    else if (go == btnUnLock.get()) {
        if (btns) btns->BtnUnLock();
    } else if (go == btnUpLV.get()) {
        if (btns) btns->BtnUpdateLv();
    } else if (go == btnRepair.get()) {
        if (btns) btns->BtnRepair();
    }
}

void PanelEndLessSettle::BtnNext() {
    if (!canClick) return;
    if (Logment::self)
        Logment::self->setPageGoto(PageLog(PageEnum::Page_Btn, "再来一次", LogmentPathEnum::Path_EndLessGoal));
    BackToMenu(true);
}

void PanelEndLessSettle::BtnBack() {
    // BtnBack is a public override that can be called without OnButtonClick, so the lock is tested
    // here again.
    if (!canClick) return;
    if (Logment::self)
        Logment::self->setPageGoto(PageLog(PageEnum::Page_Btn, "返回", LogmentPathEnum::Path_SelectTank));
    BackToMenu(false);
}

void PanelEndLessSettle::BtnVip() {
    if (!canClick) return;
    PanelVip::OpenPanel(false);
}

void PanelEndLessSettle::BackToMenu(bool again) {
    if (leaving) return;
    // Set before anything that takes time, since a second call would start a second video or scene
    // load.
    leaving = true;
    canClick = false;
    if (PanelTeach::self)
        PanelTeach::self->SetFreeTeach(nullptr, Vector3(0.f, 0.f, 0.f), false, TeachFingerDic::F_LeftDown);
    ADControl* ad = ADControl::instance;
    if (!ad || !ad->HasAd(WatchVideoSite::结算强弹广告) || ad->CheckWatchVideoShowTimeOver(WatchVideoType::无尽结算)) {
        StartReturn(again);
        return;
    }
    // The video's answer may arrive after the panel is gone; the reference then gives null where a
    // captured this would dangle.
    Ref<PanelEndLessSettle> me(this);
    ad->SetWatchVideo(static_cast<int>(WatchVideoSite::结算强弹广告), [me, again](bool ok) {
        ADControl* a = ADControl::instance;
        // Counted before ok is looked at, so an unsuccessful video counts as well.
        if (a)
            a->SetWatchVideoSaveTimes(WatchVideoType::无尽结算,
                                      a->GetWatchVideoSaveTimes(WatchVideoType::无尽结算) + 1);
        PanelEndLessSettle* p = me.get();
        if (!p) return;
        // A failed video must still lead out: canClick is already false, and the player would be
        // stuck on this panel.
        if (!ok || !a) {
            p->StartReturn(again);
            return;
        }
        const std::vector<GameItemData> rewards = a->GetWatchVideoReward(WatchVideoType::无尽结算);
        // Booked before the reward panel opens, so the amounts do not depend on how that panel is
        // closed. The way back continues from its callback.
        if (Data* d = Data::self)
            for (const GameItemData& r : rewards)
                d->upateGameSaveData(r.itemEnum, r.itemNum);
        PanelVideoGet::OpenPanel("恭喜您观看视频成功，获得大量奖励", rewards, true, [me, again] {
            if (PanelEndLessSettle* q = me.get()) q->StartReturn(again);
        });
    });
}

void PanelEndLessSettle::StartReturn(bool again) {
    if (GamePanel::self) GamePanel::self->gameObject().SetActive(false);
    // The routine outlives this panel's own deactivation only on a behaviour that stays active.
    Behaviour* owner = UiMgr::self ? static_cast<Behaviour*>(UiMgr::self) : this;
    owner->StartRoutine(StartGoBackCapter(again));
}

Routine PanelEndLessSettle::StartGoBackCapter(bool again) {
    // The routine may run on UiMgr and outlast this panel during the load, so members are reached
    // through this reference afterwards.
    Ref<PanelEndLessSettle> me(this);
    SoundEffectMgr* s = SoundEffectMgr::self;
    if (Data* d = Data::self) {
        d->isGameOver = true;
        d->curGameMode = GameMode::普通模式;
        if (d->objectPool) d->objectPool->SetHideAll();
        if (d->uiPool) d->uiPool->SetHideAll();
    }
    PanelLoading* loading = UiMgr::self ? UiMgr::self->panelLoading.get() : nullptr;
    if (loading) loading->openPanel();
    if (s) s->SetLoopAudioStop();
    if (s) s->SetPlayBgAC(s->M_BG_Menu);
    // Without a loading panel no scene is loaded and the next panel opens at once.
    if (loading) co_await loading->StartLoadScene("Clear");
    if (PanelEndLessSettle* p = me.get()) {
        // Hiding the panel after the load also ends the pause through OnDisable, so the game
        // stands still until then.
        p->gameObject().SetActive(false);
        p->leftAgain = again;
        p->leaving = false;
    }
    // Outside the check above: the next panel opens even when this one did not survive the load.
    if (again) {
        PanelSelectChapter::bePushGift = false;
        PanelSelectChapter::OpenPanel(false, true, false);
    } else {
        PanelSelectTank::OpenPanel(false, false, false);
    }
}
