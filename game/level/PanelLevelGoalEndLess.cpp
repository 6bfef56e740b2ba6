/*
 * Plays the intro of the endless goal panel and then lets the player start or leave. Opening hides
 * the staged parts and resets the stage counter; from then on each update reads the animator's
 * progress and hands it to the step function, which reveals the parts in order. The last reveal
 * scales up the start button, and its completion sets canClick, which both the click handler and
 * the back action test. A start passes the repair check and the energy payment before BtnEndless
 * takes over.
 */
#include "game/level/PanelLevelGoalEndLess.h"

#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/tween/Tweens.h"
#include "game/core/Data.h"
#include "game/garage/PushRoleShow.h"
#include "game/level/BtnEndless.h"
#include "game/level/GoalPush.h"
#include "game/level/PanelTeach.h"
#include "game/level/RoleStartChecks.h"

using namespace eng;

PanelLevelGoalEndLess* PanelLevelGoalEndLess::self = nullptr;

namespace {

void SetShown(Transform* t, bool on) {
    if (t) t->gameObject().SetActive(on);
}

// Shows t from a tenth of its size up to full size.
TweenHandle ScaleUp(Transform& t, float seconds) {
    t.SetLocalScale(Vector3(0.1f, 0.1f, 0.1f));
    return Tweens::Scale(t, 1.f, seconds);
}

} // namespace

void PanelLevelGoalEndLess::Awake() {
    self = this;
    AddEventListener({btnEndless, btnBack, btnUnLock, btnUpLv, btnRepair});
}

void PanelLevelGoalEndLess::OnDestroy() {
    if (self == this) self = nullptr;
}

void PanelLevelGoalEndLess::OpenPanel() {
    if (FindPanel(self, panelName))
        self->openPanel();
    else
        Log::Error("PanelLevelGoalEndLess: no panel template \"", panelName, "\"");
}

bool PanelLevelGoalEndLess::bePanelActive() {
    return IsShown(self);
}

void PanelLevelGoalEndLess::openPanel() {
    gameObject().SetActive(true);
    if (GoalPush* push = goalPush.get()) push->showPushDetails();
    // Clicks stay closed until StartButtonShown opens them again, so a panel opened a second time
    // also ignores input during its replayed intro.
    canClick = false;
    beInitAni = true;
    if (GoalPush* push = goalPush.get()) push->gameObject().SetActive(false);
    for (Transform* t : {rolesTF.get(), roleShadowTF.get(), roleBuyBtnTF.get(), btnStartTF.get(), btnExitTF.get()})
        SetShown(t, false);
    initAniIndex = 0;
}

void PanelLevelGoalEndLess::Update() {
    if (!beInitAni) return;
    // Without an intro animator, or one with nothing to play, the intro counts as played.
    float t = 1.f;
    if (Animator* ani = initAni.get()) {
        const AnimatorStateInfo info = ani->GetCurrentAnimatorStateInfo(0);
        if (!info.name.empty()) t = info.normalizedTime;
    }
    IntroStep(t);
}

// Advances at most one stage per call. With the default thresholds, progress of 0.1, 0.25, 0.5 and
// 0.75 on four calls gives: counter to 1, vehicle, its buttons, start. A jump to 0.8 on the second
// call still reveals them over three calls, one each.
void PanelLevelGoalEndLess::IntroStep(float t) {
    switch (initAniIndex) {
    case 0:
        // The first call only leaves stage 0 and ignores t. If t is already 1, the code after the
        // switch shows everything in the same call.
        initAniIndex = 1;
        break;
    case 1:
        if (t >= rolesAniAppearTM) {
            ShowRoles();
            initAniIndex = 2;
        }
        break;
    case 2:
        if (t >= roleBuyBtnAniAppearTM) {
            ShowRoleButtons();
            initAniIndex = 3;
        }
        break;
    case 3:
        if (t >= btnStartAniAppearTM) {
            ShowStartButtons();
            initAniIndex = 4;
        }
        break;
    default:
        break;
    }
    if (t < 1.f) return;
    beInitAni = false;
    // An intro shorter than its thresholds still leaves a panel that can be used: the stages not reached show
    // now, and the start opens the clicks as usual.
    if (initAniIndex <= 1) ShowRoles();
    // These tests use the counter as the switch left it, so nothing is shown twice. If t reaches 1
    // at stage 2, the switch shows the vehicle's buttons and moves to 3; only the start buttons
    // are then left to show.
    if (initAniIndex <= 2) ShowRoleButtons();
    if (initAniIndex <= 3) ShowStartButtons();
    initAniIndex = 4;
}

void PanelLevelGoalEndLess::ShowRoles() {
    if (GoalPush* push = goalPush.get()) push->gameObject().SetActive(true);
    if (Transform* roles = rolesTF.get()) {
        roles->gameObject().SetActive(true);
        // The callback keeps its own reference to the shadow instead of the panel. The shadow
        // waits for the end of the scaling, so it does not appear at full size under a vehicle
        // that is still growing.
        Ref<Transform> shadow = roleShadowTF;
        ScaleUp(*roles, 0.2f).OnComplete([shadow] { SetShown(shadow.get(), true); });
    }
    if (GoalPush* push = goalPush.get()) push->showPushDetails();
}

void PanelLevelGoalEndLess::ShowRoleButtons() {
    if (Transform* btns = roleBuyBtnTF.get()) {
        btns->gameObject().SetActive(true);
        ScaleUp(*btns, 0.2f);
    }
}

void PanelLevelGoalEndLess::ShowStartButtons() {
    Transform* start = btnStartTF.get();
    SetShown(start, true);
    SetShown(btnExitTF.get(), true);
    // With no button there is no tween to complete, so the completion is called directly;
    // otherwise canClick would stay false and the back button would do nothing.
    if (!start) {
        StartButtonShown();
        return;
    }
    ScaleUp(*start, 0.15f).OnComplete(BindLive(this, &PanelLevelGoalEndLess::StartButtonShown));
}

void PanelLevelGoalEndLess::StartButtonShown() {
    // SetFreeTeach makes the finger a child of the button, so it is placed after the scaling and
    // does not grow along with it.
    if (Data::self && Data::self->selectChapterI == 6 && PanelTeach::self && btnStartTF)
        PanelTeach::self->SetFreeTeach(btnStartTF.get(), Vector3(0.f, 0.f, 0.f), true, TeachFingerDic::F_RightDown);
    canClick = true;
}

void PanelLevelGoalEndLess::OnButtonClick(GameObject* go) {
    // Clicks during the intro are dropped whole, before a sound is played.
    if (!canClick || !go) return;
    if (go == btnEndless.get()) {
        PlayBtnClickSound();
        BtnStart(true, true);
        return;
    }
    PlayBtnBackSound();
    PushRoleShow* show = goalPush ? goalPush->pushRoleShow.get() : nullptr;
    pushBtnContrl* push = show ? show->pushBtnContrl_.get() : nullptr;
    if (go == btnBack.get())
        BtnBack();
    else if (push && go == btnUnLock.get())
        push->BtnUnLock();
    else if (push && go == btnRepair.get())
        push->BtnRepair();
    else if (push && go == btnUpLv.get())
        push->BtnUpLv();
}

void PanelLevelGoalEndLess::BtnBack() {
    // This is a public override that can be called without going through OnButtonClick, so it
    // tests canClick itself.
    if (canClick) exitPanel();
}

void PanelLevelGoalEndLess::exitPanel() {
    gameObject().SetActive(false);
}

void PanelLevelGoalEndLess::BtnStart(bool showRepairTank, bool showRepairPlane) {
    if (PanelTeach::self)
        PanelTeach::self->SetFreeTeach(btnStartTF.get(), Vector3(0.f, 0.f, 0.f), false, TeachFingerDic::F_RightDown);
    if (!RoleStartChecks::CheckRepair(showRepairTank, showRepairPlane, false)) return;
    if (!RoleStartChecks::SpendEnergy()) return;
    RoleStartChecks::LogStart();
    // The component is looked up on the object of btnStartTF, not on btnEndless, which only
    // identifies the click; the panel layout has to keep it there.
    BtnEndless* entry = btnStartTF ? btnStartTF->gameObject().GetComponent<BtnEndless>() : nullptr;
    if (entry)
        entry->btnWujin();
    else
        Log::Error("PanelLevelGoalEndLess: the start button carries no BtnEndless");
}

void PanelLevelGoalEndLess::Register(TypeBuilder<PanelLevelGoalEndLess>& t) {
    using P = PanelLevelGoalEndLess;
    t.base<PanelBase>()
        .field("goalPush", &P::goalPush)
        .field("initAni", &P::initAni)
        .field("rolesTF", &P::rolesTF)
        .field("roleShadowTF", &P::roleShadowTF)
        .field("rolesAniAppearTM", &P::rolesAniAppearTM)
        .field("roleBuyBtnTF", &P::roleBuyBtnTF)
        .field("roleBuyBtnAniAppearTM", &P::roleBuyBtnAniAppearTM)
        .field("btnStartTF", &P::btnStartTF)
        .field("btnExitTF", &P::btnExitTF)
        .field("btnStartAniAppearTM", &P::btnStartAniAppearTM)
        .field("btnEndless", &P::btnEndless)
        .field("btnBack", &P::btnBack)
        .field("btnUnLock", &P::btnUnLock)
        .field("btnUpLv", &P::btnUpLv)
        .field("btnRepair", &P::btnRepair)
        .field("selectRoleTF", &P::selectRoleTF)
        .field("selectRoleAniAppearTM", &P::selectRoleAniAppearTM)
        .method("exitPanel", &P::exitPanel);
}
