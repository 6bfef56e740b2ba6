/*
 * Runs the tank and plane upgrade screens with one set of code. A subclass supplies the role type
 * and the button strip, and the type selects the index in Data, the role count and the garage
 * models to work on. Enabling the screen draws the current role and then reveals the parts step by
 * step in Intro. Browsing stores a new index, saves it and lets Carousel slide one model out and
 * the next in. Both routines hold canClick false until they finish, which keeps browsing and model
 * taps from overlapping them.
 */
#include "game/garage/PanelRoleUpdate.h"

#include "engine/core/TypeBuilder.h"
#include "game/core/Data.h"
#include "game/garage/CameraChange.h"
#include "game/garage/CarportRoles.h"
#include "game/garage/PanelCarport.h"
#include "game/garage/RoleBtnStrip.h"
#include "game/garage/SlideEventTrigger.h"
#include "game/services/ADControl.h"
#include "game/ui/PanelShowTips.h"
#include "game/ui/UiMgr.h"

using namespace eng;

namespace {

void Show(const Ref<GameObject>& go, bool show) {
    if (GameObject* g = go.get()) g->SetActive(show);
}

void Show(const Ref<Transform>& tf, bool show) {
    if (Transform* t = tf.get()) t->gameObject().SetActive(show);
}

PanelShowTips* Tips() {
    return UiMgr::self ? UiMgr::self->panelShowTips.get() : nullptr;
}

// The garage camera is still moving in on the model.
bool CameraMovingIn() {
    PanelCarport* garage = PanelCarport::self;
    CameraChange* cam = garage ? garage->camerachange.get() : nullptr;
    return cam && cam->cameraMoveType == CameraMoveType::MOVEIN;
}

} // namespace

CarportRoles* PanelRoleUpdate::Carport() const {
    PanelCarport* garage = PanelCarport::self;
    if (!garage) return nullptr;
    return (ScreenRoleType() == RoleType::T_Tank ? garage->tankCarport : garage->planeCarport).get();
}

bool PanelRoleUpdate::CanLeaveOrBrowse() const {
    return !CameraMovingIn();
}

void PanelRoleUpdate::MoveCameraOut() {
    if (PanelCarport* garage = PanelCarport::self)
        garage->setCameraMoveChange(CameraMoveType::MOVEOUT, garage->carportType, {});
}

void PanelRoleUpdate::Register(TypeBuilder<PanelRoleUpdate>& t) {
    t.base<PanelBase>()
        .field("selectPoints", &PanelRoleUpdate::selectPoints)
        .field("propertyDetials", &PanelRoleUpdate::propertyDetials)
        .field("btnBackTF", &PanelRoleUpdate::btnBackTF)
        .field("btnBack", &PanelRoleUpdate::btnBack)
        .field("btnLeft", &PanelRoleUpdate::btnLeft)
        .field("btnRight", &PanelRoleUpdate::btnRight)
        .field("btnUnLock", &PanelRoleUpdate::btnUnLock)
        .field("btnUpLv", &PanelRoleUpdate::btnUpLv)
        .field("btnMaxLevel", &PanelRoleUpdate::btnMaxLevel)
        .field("btnVideoToUpdate", &PanelRoleUpdate::btnVideoToUpdate)
        .field("slideEventTrigger", &PanelRoleUpdate::slideEventTrigger)
        .method("BtnLeft", &PanelRoleUpdate::BtnLeft)
        .method("BtnRight", &PanelRoleUpdate::BtnRight)
        .method("BtnClickRole", &PanelRoleUpdate::BtnClickRole)
        .method("OnClickToVideoUpdateLV", &PanelRoleUpdate::OnClickToVideoUpdateLV);
}

void PanelRoleUpdate::Awake() {
    // Swipes and taps on the model reach the browse handlers directly, without passing through
    // OnButtonClick.
    if (SlideEventTrigger* slide = slideEventTrigger.get())
        slide->setMoveAction(BindLive(this, &PanelRoleUpdate::BtnLeft), BindLive(this, &PanelRoleUpdate::BtnRight),
                             BindLive(this, &PanelRoleUpdate::BtnClickRole));
    AddEventListener({btnBack, btnLeft, btnRight, btnUnLock, btnUpLv, btnMaxLevel, btnVideoToUpdate});
    SetControlPhoneBack();
}

void PanelRoleUpdate::OnEnable() {
    // Values are drawn before the intro starts because showDetials also touches the strip, which
    // initPanelAni then hides until its turn.
    showDetials(false);
    initPanelAni();
}

void PanelRoleUpdate::OnDisable() {
    if (PanelShowTips* tips = Tips()) tips->HideAll();
}

int PanelRoleUpdate::CurrentRole() const {
    const Data* d = Data::self;
    if (!d) return 0;
    return ScreenRoleType() == RoleType::T_Tank ? d->curPlayerI : d->curFollowCI;
}

void PanelRoleUpdate::SetRoleCurrent(int roleI) {
    // Both branches are int fields, so the conditional yields the field itself and can be assigned
    // to. This changes memory only; changeRoleShow does the saving.
    if (Data* d = Data::self) (ScreenRoleType() == RoleType::T_Tank ? d->curPlayerI : d->curFollowCI) = roleI;
}

int PanelRoleUpdate::RoleCount() const {
    return ScreenRoleType() == RoleType::T_Tank ? Data::MaxPlayer : Data::MaxFollowC;
}

void PanelRoleUpdate::initPanelAni() {
    canClick = false;
    PropertyDetials* details = propertyDetials.get();
    if (details) details->gameObject().SetActive(false);
    if (RoleBtnStrip* strip = Strip()) strip->gameObject().SetActive(false);
    Show(btnBackTF, false);
    StartRoutine(Intro());
}

// The values appear at once, the strip after 0.3 s, and the back button after 0.5 s together with
// permission to browse.
Routine PanelRoleUpdate::Intro() {
    if (PropertyDetials* details = propertyDetials.get()) details->gameObject().SetActive(true);
    co_await WaitSeconds{0.3f};
    if (RoleBtnStrip* strip = Strip()) {
        strip->gameObject().SetActive(true);
        strip->showInitAni();
    }
    co_await WaitSeconds{0.2f};
    Show(btnBackTF, true);
    canClick = true;
}

// With change set, the garage model is swapped to the current role as well; without it only the
// strip, the page points and the values are redrawn. Carousel is the caller here that passes true.
void PanelRoleUpdate::showDetials(bool change) {
    const int cur = CurrentRole();
    if (change)
        if (CarportRoles* c = Carport()) c->ShowChangeRoles(cur);
    if (RoleBtnStrip* strip = Strip()) strip->showBtn(true);
    if (SelectPoint* points = selectPoints.get()) points->init(cur, RoleCount());
    if (PropertyDetials* details = propertyDetials.get()) details->showDetials(ScreenRoleType(), cur);
}

// canClick is not tested here but inside the browse handlers, since swipes reach those by another
// way and need the same guard.
void PanelRoleUpdate::OnButtonClick(GameObject* go) {
    if (!go) return;
    PlayBtnBackSound();
    RoleBtnStrip* strip = Strip();
    if (go == btnBack.get())
        BtnBack();
    else if (go == btnLeft.get())
        BtnLeft();
    else if (go == btnRight.get())
        BtnRight();
    else if (go == btnUnLock.get()) {
        if (strip) strip->BtnUnLock();
    } else if (go == btnUpLv.get()) {
        if (strip) strip->BtnUpdateLV();
    } else if (go == btnMaxLevel.get()) {
        if (strip) strip->MaxLevelBuy();
    } else if (go == btnVideoToUpdate.get())
        OnClickToVideoUpdateLV();
}

void PanelRoleUpdate::OnClickToVideoUpdateLV() {
    ADControl* ad = ADControl::instance;
    if (!ad) return;
    const RoleType type = ScreenRoleType();
    // The callback holds the role type and the button reference by value instead of this, so it
    // can finish after the panel is gone. An unsuccessful video changes nothing and leaves the
    // button showing.
    ad->SetWatchVideo(static_cast<int>(WatchVideoSite::观看视频免费升级), [type, videoBtn = btnVideoToUpdate](bool ok) {
        if (!ok) return;
        Show(videoBtn, false);
        // The screen may have gone while the video played; the role is still the one shown when it started.
        Data* d = Data::self;
        if (!d) return;
        const int roleI = type == RoleType::T_Tank ? d->curPlayerI : d->curFollowCI;
        if (PanelShowTips* tips = Tips()) tips->ShowWordTips("观看成功，免费升级了一次！");
        if (ADControl* a = ADControl::instance) a->SetRoleToUpdateLVFreeTime(type, roleI);
        d->UpRoleLv(type, roleI, 1);
    });
}

void PanelRoleUpdate::BtnLeft() {
    if (!canClick || CameraMovingIn()) return;
    const int cur = CurrentRole();
    // Wraps from the first role to the last: with 7 roles, index 0 goes to 6 and index 3 goes to
    // 2.
    SetRoleCurrent(cur - 1 < 0 ? RoleCount() - 1 : cur - 1);
    changeRoleShow(false);
}

void PanelRoleUpdate::BtnRight() {
    if (!canClick || CameraMovingIn()) return;
    const int cur = CurrentRole();
    // Wraps the other way: with 7 roles, index 6 goes to 0.
    SetRoleCurrent(cur + 1 >= RoleCount() ? 0 : cur + 1);
    changeRoleShow(true);
}

void PanelRoleUpdate::BtnClickRole() {
    // A tap on the model waits for running animations but, unlike browsing, not for the camera.
    if (!canClick) return;
    if (CarportRoles* c = Carport()) c->ShowSpecialAni();
}

void PanelRoleUpdate::changeRoleShow(bool right) {
    // Locked before the routine starts, so a second swipe cannot change the index while the models
    // are still sliding. The index is already stored by now, so the save includes it.
    canClick = false;
    if (Data* d = Data::self) d->SetSaveData();
    StartRoutine(Carousel(right));
}

// Going right sends the old model out to the left and brings the new one in from the right; going
// left mirrors this. The model and values are swapped between the two moves, 0.3 s in, and
// browsing opens again after 0.7 s in total.
Routine PanelRoleUpdate::Carousel(bool right) {
    if (CarportRoles* c = Carport()) right ? c->moveLeftOutRoles() : c->moveRightOutRoles();
    co_await WaitSeconds{0.3f};
    showDetials(true);
    if (CarportRoles* c = Carport()) right ? c->moveRightInRoles() : c->moveLeftInRoles();
    co_await WaitSeconds{0.4f};
    canClick = true;
}
