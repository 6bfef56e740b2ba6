/*
 * Runs the browsing screen that the tank and plane panels share, asking the derived class for its
 * role type, button strip and timings. The current role lives in Data, so each change writes the
 * index there first, and the redraw then reads it back for the rank widget, page dots, strip and
 * carport model. Opening a panel picks the role, shows it directly or after a camera swing, and
 * then offers a gift. The canClick flag is off while a model or the camera moves, which keeps
 * browsing steps from overlapping.
 */
#include "game/garage/PanelSelectRole.h"

#include "engine/core/TypeBuilder.h"
#include "game/core/Data.h"
#include "game/core/InitSet.h"
#include "game/core/SoundEffectMgr.h"
#include "game/core/Tool.h"
#include "game/garage/CameraChange.h"
#include "game/garage/CarportRoles.h"
#include "game/garage/PanelCarport.h"
#include "game/garage/PanelVideoGetRole.h"
#include "game/garage/RoleBtnStrip.h"
#include "game/garage/SlideEventTrigger.h"
#include "game/level/PanelTeach.h"
#include "game/services/ADControl.h"
#include "game/services/Logment.h"
#include "game/services/PageLog.h"
#include "game/shop/PanelBuyMonth.h"
#include "game/shop/PanelLucky.h"
#include "game/shop/PanelVip.h"

using namespace eng;

namespace {

void Show(const Ref<GameObject>& go, bool show) {
    if (GameObject* g = go.get()) g->SetActive(show);
}

void PageRecord(const std::string& button, LogmentPathEnum path) {
    if (Logment::self) Logment::self->setPageGoto(PageLog(PageEnum::Page_Btn, button, path));
}

} // namespace

// Looked up on each call and null when the garage or its carport is absent, so callers test the
// result.
CarportRoles* PanelSelectRole::Carport() const {
    PanelCarport* garage = PanelCarport::self;
    if (!garage) return nullptr;
    return (ScreenRoleType() == RoleType::T_Tank ? garage->tankCarport : garage->planeCarport).get();
}

void PanelSelectRole::HideCarport() {
    if (PanelCarport* garage = PanelCarport::self) garage->hideCarport();
}

// BtnBack is pure virtual here, yet its member pointer can be registered: calling through it
// dispatches to the tank or plane override.
void PanelSelectRole::Register(TypeBuilder<PanelSelectRole>& t) {
    t.base<PanelBase>()
        .field("sortCompent", &PanelSelectRole::sortCompent)
        .field("selectPoints", &PanelSelectRole::selectPoints)
        .field("btnStartTF", &PanelSelectRole::btnStartTF)
        .field("btnBack", &PanelSelectRole::btnBack)
        .field("btnStart", &PanelSelectRole::btnStart)
        .field("btnLeft", &PanelSelectRole::btnLeft)
        .field("btnRight", &PanelSelectRole::btnRight)
        .field("btnFindTreasure", &PanelSelectRole::btnFindTreasure)
        .field("btnVip", &PanelSelectRole::btnVip)
        .field("btnUnLock", &PanelSelectRole::btnUnLock)
        .field("btnRepair", &PanelSelectRole::btnRepair)
        .field("btnUpgrade", &PanelSelectRole::btnUpgrade)
        .field("btnMonth", &PanelSelectRole::btnMonth)
        .field("btnMaxLevel", &PanelSelectRole::btnMaxLevel)
        .field("btnVideo", &PanelSelectRole::btnVideo)
        .field("btnVideoGetRole", &PanelSelectRole::btnVideoGetRole)
        .field("slideEventTrigger", &PanelSelectRole::slideEventTrigger)
        .method("BtnBack", &PanelSelectRole::BtnBack)
        .method("BtnLeft", &PanelSelectRole::BtnLeft)
        .method("BtnRight", &PanelSelectRole::BtnRight)
        .method("BtnClickRole", &PanelSelectRole::BtnClickRole);
}

void PanelSelectRole::Awake() {
    // Swipes and taps run the same methods as the arrow buttons and so obey the same canClick
    // gate. BindLive ties the callbacks to this panel.
    if (SlideEventTrigger* slide = slideEventTrigger.get())
        slide->setMoveAction(BindLive(this, &PanelSelectRole::BtnLeft), BindLive(this, &PanelSelectRole::BtnRight),
                             BindLive(this, &PanelSelectRole::BtnClickRole));
    // The layout's scale is kept once here, so OnEnable can shrink from it each time without the
    // reductions adding up.
    if (Transform* t = btnStartTF.get()) initStartScale = t->localScale();
    AddEventListener({btnBack, btnStart, btnLeft, btnRight, btnFindTreasure, btnVip, btnUnLock, btnRepair, btnUpgrade,
                      btnMonth, btnMaxLevel, btnVideo, btnVideoGetRole});
    SetControlPhoneBack();
}

void PanelSelectRole::OnEnable() {
    if (BlocksClicksOnEnable()) canClick = false;
    // Screens with a ratio under 1.68 get a smaller Start button: 1.5 gives 0.8 of the layout
    // scale, 1.78 the full scale.
    if (Transform* t = btnStartTF.get())
        t->SetLocalScale(Tool::GetScreen() < 1.68f ? initStartScale * 0.8f : initStartScale);
    Show(btnMonth, PanelBuyMonth::BeShowBuyMonthGift);
    Show(btnFindTreasure, !(InitSet::self && InitSet::self->BeDisappearLottery));
    if (ADControl* ad = ADControl::instance) ad->ShowAD(AdSite());
    UpdateVideoBtn();
}

int PanelSelectRole::CurrentRole() const {
    const Data* d = Data::self;
    if (!d) return 0;
    return ScreenRoleType() == RoleType::T_Tank ? d->curPlayerI : d->curFollowCI;
}

int PanelSelectRole::RoleCount() const {
    return ScreenRoleType() == RoleType::T_Tank ? Data::MaxPlayer : Data::MaxFollowC;
}

// Owned means a record with a level above 0; a missing record or missing Data counts as not owned.
bool PanelSelectRole::RoleOwned(int roleI) const {
    Data* d = Data::self;
    const Data::SavePlayer* rec = d ? d->GetSavePlayer(ScreenRoleType(), roleI) : nullptr;
    return rec && rec->level > 0;
}

// Changes only the value in memory. The caller has to follow it with SetSaveData, directly or
// through changeRoleShow.
void PanelSelectRole::SetRoleCurrent(int roleI) {
    Data* d = Data::self;
    if (!d) return;
    (ScreenRoleType() == RoleType::T_Tank ? d->curPlayerI : d->curFollowCI) = roleI;
}

void PanelSelectRole::openPanel(bool selectChapter, bool showproperty, bool bebackother) {
    Data* d = Data::self;
    const RoleType type = ScreenRoleType();
    // Activation precedes the canClick assignments below, because OnEnable may turn clicks off and
    // would otherwise undo them.
    gameObject().SetActive(true);
    // Coming back from the upgrade screen skips this choice, so the role just upgraded stays
    // current.
    if (!showproperty && d) {
        // GetPushRole's answer is used as a number starting at 1, with -1 for none: 7 becomes
        // index 6. An index outside the role count or a role already owned is not pushed.
        const int p = Constant::self ? Constant::self->GetPushRole(type, d->savePassChapterI + 2) : -1;
        bool& change = type == RoleType::T_Tank ? d->beChangeRole1 : d->beChangeRole2;
        if (p != -1 && p - 1 >= 0 && p - 1 < RoleCount() && !RoleOwned(p - 1)) {
            pushRoleI = p - 1;
            SetRoleCurrent(p - 1);
            d->SetSaveData();
        } else if (change) {
            // Reached only when no role was pushed. The change flag is used up here; after a push
            // it stays set for a later opening.
            SetRoleCurrent(d->GetBestRole(type));
            change = false;
            d->SetSaveData();
        }
    }
    showSelectChapter = selectChapter;
    PanelCarport* garage = PanelCarport::self;
    const int carportType = type == RoleType::T_Tank ? 0 : 1;
    CarportRoles* carport = Carport();
    // The camera is moved only if this carport is not already visible. A switch from the other
    // screen is left to the swing below.
    if (garage && carport && !carport->gameObject().activeInHierarchy() && !bebackother)
        garage->setCameraMoveChange(CameraMoveType::NOMAL, carportType, {});
    if (bebackother) {
        canClick = false;
        // Redraws the widgets at once but leaves the model alone, since the swing's callback
        // brings it in.
        showDetials(false);
        if (garage) {
            // The swing to this screen's carport ends by showing the current role there.
            garage->setCameraMoveChange(CameraMoveType::QUICK, carportType, [live = Ref<PanelSelectRole>(this)] {
                // The panel may be gone by the time the swing ends, so the callback holds a Ref
                // and checks it.
                PanelSelectRole* panel = live.get();
                if (!panel) return;
                if (CarportRoles* c = panel->Carport()) {
                    c->ShowChangeRoles(panel->CurrentRole());
                    if (panel->SlidesInBigRoles() && panel->CurrentRole() >= 5) c->moveRightInRoles();
                }
                // Clicks and the gift offer wait until the swing is over and BackSettle has
                // passed.
                panel->StartRoutine(panel->AllowClicksLater(panel->BackSettle(), true));
            });
        } else {
            // With no garage there is no swing to wait for, but clicks still have to be turned
            // back on.
            StartRoutine(AllowClicksLater(BackSettle(), true));
        }
    } else {
        // After the upgrade screen the model is not swapped; any other direct opening shows the
        // current role anew.
        showDetials(!showproperty);
        canClick = true;
        if (!showproperty && SlidesInBigRoles() && CurrentRole() >= 5)
            if (CarportRoles* c = Carport()) c->moveRightInRoles();
        ShowPushGift();
    }
    // At progress -1 the finger points at Start. showDetials moves the finger only from progress 0
    // up, so the two do not compete.
    if (d && d->savePassChapterI == -1)
        if (PanelTeach* teach = PanelTeach::self)
            teach->SetFreeTeach(btnStartTF.get(), Vector3::zero(), true, TeachFingerDic::F_LeftDown);
}

// Clicks return before the gift is offered, so they are already on when a gift panel opens.
Routine PanelSelectRole::AllowClicksLater(float seconds, bool pushGift) {
    co_await WaitSeconds{seconds};
    canClick = true;
    if (pushGift) ShowPushGift();
}

void PanelSelectRole::showDetials(bool change) {
    const RoleType type = ScreenRoleType();
    const int cur = CurrentRole();
    if (SortCompent* sort = sortCompent.get()) sort->showSort(type, cur);
    if (change)
        if (CarportRoles* c = Carport()) c->ShowChangeRoles(cur);
    if (RoleBtnStrip* strip = Strip()) strip->showBtn(false);
    if (SelectPoint* points = selectPoints.get()) points->init(cur, RoleCount());
    const Data* d = Data::self;
    if (d && d->savePassChapterI >= 0)
        if (PanelTeach* teach = PanelTeach::self) {
            RoleBtnStrip* strip = Strip();
            Transform* unlock = strip ? strip->btnUnLockTF.get() : nullptr;
            // pushRoleI starts at -1, which matches no valid index, so the finger appears only
            // once a role has been pushed. Browsing away from that role takes the else branch and
            // removes it.
            if (cur == pushRoleI && unlock)
                teach->SetFreeTeach(unlock, Vector3::zero(), true, TeachFingerDic::F_LeftDown);
            else
                teach->SetFreeTeach(nullptr, Vector3::zero(), false, TeachFingerDic::F_LeftDown);
        }
    RedrawExtras();
}

void PanelSelectRole::exitPanel() {
    gameObject().SetActive(false);
}

void PanelSelectRole::OnButtonClick(GameObject* go) {
    if (!go) return;
    // Start is handled apart because it has its own sound; the other buttons share the back sound.
    // It passes true, so an unowned role is refused.
    if (go == btnStart.get()) {
        PlayBtnClickSound();
        BtnStart(true);
        return;
    }
    PlayBtnBackSound();
    RoleBtnStrip* strip = Strip();
    if (go == btnBack.get()) {
        BtnBack();
    } else if (go == btnLeft.get()) {
        BtnLeft();
    } else if (go == btnRight.get()) {
        BtnRight();
    } else if (go == btnFindTreasure.get()) {
        PageRecord("寻宝", LogmentPathEnum::Path_Lucky);
        PanelLucky::OpenPanel();
    } else if (go == btnUnLock.get()) {
        // The strip belongs to the derived screen and may be unset, hence the test before each of
        // its actions.
        if (strip) strip->BtnUnLock();
    } else if (go == btnRepair.get()) {
        if (strip) strip->BtnRepair();
    } else if (go == btnUpgrade.get()) {
        if (strip) strip->BtnLoadProperty();
    } else if (go == btnVip.get()) {
        PageRecord("VIP", LogmentPathEnum::Path_Vip);
        PanelVip::OpenPanel(false);
    } else if (go == btnMaxLevel.get()) {
        if (strip) strip->MaxLevelBuy();
    } else if (go == btnMonth.get()) {
        PageRecord("尊贵礼包", LogmentPathEnum::Path_Month);
        PanelBuyMonth::OpenPanel(false);
    } else if (go == btnVideo.get()) {
        GetVideoAward();
    } else if (go == btnVideoGetRole.get()) {
        OnClickToVideoGetRole();
    }
}

void PanelSelectRole::OnClickToVideoGetRole() {
    PanelVideoGetRole::OpenPanel(ScreenRoleType());
}

void PanelSelectRole::BtnLeft() {
    if (!canClick) return;
    const int n = RoleCount();
    const int cur = CurrentRole();
    // Wraps at the first role: with 8 roles, left from 0 goes to 7.
    SetRoleCurrent(cur - 1 < 0 ? n - 1 : cur - 1);
    changeRoleShow(false);
    AfterBrowse();
}

void PanelSelectRole::BtnRight() {
    if (!canClick) return;
    const int n = RoleCount();
    const int cur = CurrentRole();
    // Wraps at the end: with 8 roles, right from 7 goes to 0.
    SetRoleCurrent(cur + 1 >= n ? 0 : cur + 1);
    changeRoleShow(true);
    AfterBrowse();
}

void PanelSelectRole::BtnClickRole() {
    if (!canClick) return;
    if (CarportRoles* c = Carport()) c->ShowSpecialAni();
}

// Expects the new index to be in Data already, as it saves at once and the redraw comes later. The
// direction affects only the animation.
void PanelSelectRole::changeRoleShow(bool right) {
    canClick = false;
    if (Data* d = Data::self) d->SetSaveData();
    StartRoutine(Carousel(right));
}

Routine PanelSelectRole::Carousel(bool right) {
    // Moving right sends the old model out to the left and brings the new one in from the right;
    // moving left mirrors this.
    if (CarportRoles* c = Carport()) right ? c->moveLeftOutRoles() : c->moveRightOutRoles();
    co_await WaitSeconds{0.3f};
    // The swap waits 0.3 seconds for the old model to slide out; done earlier, the change would be
    // seen on screen.
    showDetials(true);
    if (CarportRoles* c = Carport()) right ? c->moveRightInRoles() : c->moveLeftInRoles();
    // The derived class sets this last wait. For planes it is 0.4, so clicks stay blocked for
    // about 0.7 seconds in all.
    co_await WaitSeconds{CarouselSettle()};
    canClick = true;
}

// At most one of the two video buttons shows. Free diamonds come first, and the role video appears
// only without them, when it has an ad and CheckShowRoleI finds a role.
void PanelSelectRole::UpdateVideoBtn() {
    ADControl* ad = ADControl::instance;
    const bool diamonds = ad && ad->HasAd(WatchVideoSite::选择BrannocTumbry免费钻石) &&
                          !ad->CheckWatchVideoShowTimeOver(WatchVideoType::选择界面免费钻石);
    Show(btnVideo, diamonds);
    Show(btnVideoGetRole, !diamonds && ad && ad->HasAd(WatchVideoSite::观看视频获得机甲飞机) &&
                              PanelVideoGetRole::CheckShowRoleI(ScreenRoleType()) != -1);
}

void PanelSelectRole::GetVideoAward() {
    // UpdateVideoBtn is passed as the callback so that the buttons can be worked out again after
    // the video.
    if (ADControl* ad = ADControl::instance)
        ad->SetControlWatchVideo(WatchVideoType::选择界面免费钻石, WatchVideoSite::选择BrannocTumbry免费钻石, false,
                                 BindLive(this, &PanelSelectRole::UpdateVideoBtn), true);
}
