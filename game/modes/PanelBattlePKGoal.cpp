/*
 * Runs the screen from which a PK is started: a short timed intro, then the buttons, then the
 * checks that decide where the start button leads. OpenPanel finds the panel and calls openPanel,
 * which hides the parts and resets the intro state; Update then reveals them one after another and
 * sets canClick once the last is out. Until then OnButtonClick and BtnBack do nothing. BtnStart
 * either stops with a tip or an error, sends the player to a repair screen, or closes this panel
 * and opens the rival matching.
 */
#include "game/modes/PanelBattlePKGoal.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"
#include "engine/tween/Tweens.h"
#include "game/core/Data.h"
#include "game/core/GamePrefs.h"
#include "game/garage/PanelGameRepair.h"
#include "game/garage/PushRoleShow.h"
#include "game/garage/pushBtnContrl.h"
#include "game/level/GoalPush.h"
#include "game/modes/PanelBattleRank.h"
#include "game/modes/PanelMatchRival.h"
#include "game/modes/PanelPKRepairTips.h"
#include "game/modes/PanelSetNickName.h"
#include "game/services/Logment.h"
#include "game/services/LogmentMgr.h"
#include "game/services/PageLog.h"
#include "game/services/Payment.h"
#include "game/ui/PanelShowTips.h"

using namespace eng;

PanelBattlePKGoal* PanelBattlePKGoal::self = nullptr;

namespace {

// The intro tweens share this length. canClick is set when the last part begins to appear, not
// when its tween ends, so the start button can be pressed while it is still growing.
constexpr float kAppearSeconds = 0.15f;
constexpr float kRankSlide = 100.f;

void Tip(const std::string& word) {
    if (UiMgr::self && UiMgr::self->panelShowTips) UiMgr::self->panelShowTips->ShowWordTips(word);
}

// Passes the path twice, as its readable name and as the enum value, and does nothing when there
// is no Logment.
void LogPageChange(LogmentPathEnum path) {
    if (Logment::self)
        Logment::self->setPageGoto(PageLog(PageEnum::Page_Change, LogmentMgr::GetLogmentPathName(path), path));
}

void Show(const Ref<GameObject>& go, bool on) {
    if (GameObject* g = go.get()) g->SetActive(on);
}

} // namespace

void PanelBattlePKGoal::Awake() {
    self = this;
    AddEventListener({btnStart, btnRank, btnBack, btnUnLock, btnUpLv, btnRepair, btnNickName});
    // Taken once, before any slide has moved the button. openPanel puts the button back here each
    // time.
    if (RectTransform* rank = btnRankTF.get()) initRankPos = rank->anchoredPosition3D();
    SetControlPhoneBack();
}

void PanelBattlePKGoal::OnDestroy() {
    // The test keeps a dying older instance from clearing the pointer after a newer one has set it
    // in Awake.
    if (self == this) self = nullptr;
}

void PanelBattlePKGoal::OpenPanel() {
    if (FindPanel(self, panelName))
        self->openPanel();
    else
        Log::Error("PanelBattlePKGoal: no panel template \"", panelName, "\"");
}

bool PanelBattlePKGoal::bePanelActive() {
    return IsShown(self);
}

// Brings the panel to the start of its intro, whatever state the last visit left. It can be called
// again while the panel is open; the intro then simply starts over.
void PanelBattlePKGoal::openPanel() {
    gameObject().SetActive(true);
    canClick = false;
    showLevelGoal();
    if (GoalPush* push = goalPush.get()) {
        push->transform().SetLocalScale(Vector3(0.f, 0.f, 0.f));
        push->gameObject().SetActive(false);
    }
    Show(btnStart, false);
    Show(btnRank, false);
    Show(btnBack, false);
    // AppearRank takes the button's current position as the end of its slide. If the panel was
    // closed halfway through a slide, the button could otherwise settle at that halfway point.
    if (RectTransform* rank = btnRankTF.get()) rank->SetAnchoredPosition3D(initRankPos);
    beAppearRole = beAppearRank = beAppearStart = false;
    curAppearTime = 0.f;
    initAniIndex = 0;
    beInitAni = true;
}

// The role type has to be set before showPushDetails, which fills the widget from it.
void PanelBattlePKGoal::showLevelGoal() {
    GoalPush* push = goalPush.get();
    if (!push) return;
    // The PK is fought by a tank: the widget suggests tanks only.
    if (PushRoleShow* show = push->pushRoleShow.get()) show->roleType = RoleType::T_Tank;
    push->showPushDetails();
}

void PanelBattlePKGoal::Update() {
    if (!beInitAni) return;
    // Real time: a pause left by the screen before must not hold the intro, and with it the clicks, for ever.
    curAppearTime += Time::unscaledDeltaTime();
    // The three tests are independent and strict. With the default times a single frame of 0.5 s
    // passes 0.1, 0.25 and 0.4 together, so all parts appear in that one Update, in this order,
    // and the clicks open at its end.
    if (!beAppearRole && curAppearTime > appearRoleTM) AppearRole();
    if (!beAppearRank && curAppearTime > appearRankTM) AppearRank();
    if (!beAppearStart && curAppearTime > appearStartTM) AppearStart();
    if (beAppearRole && beAppearRank && beAppearStart) {
        beInitAni = false;
        canClick = true;
    }
}

// The flag is set before the null test. Without a widget the step still counts as done; otherwise
// Update would never see all three flags and the buttons would stay dead.
void PanelBattlePKGoal::AppearRole() {
    beAppearRole = true;
    initAniIndex = 1;
    GoalPush* push = goalPush.get();
    if (!push) return;
    push->gameObject().SetActive(true);
    // Showing the widget lets it pick the chapter's kind; the PK keeps it on tanks.
    showLevelGoal();
    Tweens::Scale(push->transform(), 1.f, kAppearSeconds).SetUpdate(true);
}

void PanelBattlePKGoal::AppearRank() {
    beAppearRank = true;
    initAniIndex = 2;
    Show(btnRank, true);
    if (RectTransform* rank = btnRankTF.get()) {
        // The slide ends where the button stands now and begins kRankSlide to the left: from x =
        // 300 it jumps to 200 and moves back to 300.
        const Vector2 at = rank->anchoredPosition();
        rank->SetAnchoredPosition(Vector2(at.x - kRankSlide, at.y));
        Tweens::MoveAnchoredX(*rank, at.x, kAppearSeconds).SetUpdate(true);
    }
}

void PanelBattlePKGoal::AppearStart() {
    beAppearStart = true;
    initAniIndex = 3;
    if (RectTransform* start = btnStartTF.get()) {
        // Shrunk before Show makes it visible, so the button is not seen at full size for a
        // moment.
        start->SetLocalScale(Vector3(0.1f, 0.1f, 0.1f));
        Tweens::Scale(*start, 1.f, kAppearSeconds).SetUpdate(true);
    }
    Show(btnStart, true);
    Show(btnBack, true);
}

void PanelBattlePKGoal::OnButtonClick(GameObject* go) {
    if (!canClick || !go) return;
    if (go == btnStart.get()) {
        PlayBtnClickSound();
        BtnStart(true, true);
        return;
    }
    // The start button has returned by now with its own sound; what is left shares the back sound.
    // The unlock, repair and level-up clicks are handed to the suggestion widget's button
    // controller and have no further effect when any link to it is null.
    PlayBtnBackSound();
    PushRoleShow* show = goalPush ? goalPush->pushRoleShow.get() : nullptr;
    pushBtnContrl* push = show ? show->pushBtnContrl_.get() : nullptr;
    if (go == btnRank.get())
        BtnRank();
    else if (go == btnNickName.get())
        PanelSetNickName::OpenPanel();
    else if (go == btnBack.get())
        BtnBack();
    else if (push && go == btnUnLock.get())
        push->BtnUnLock();
    else if (push && go == btnRepair.get())
        push->BtnRepair();
    else if (push && go == btnUpLv.get())
        push->BtnUpLv();
}

void PanelBattlePKGoal::BtnRank() {
    if (!Payment::GetIsHavaInternet()) {
        Tip("请保持网络连接！");
        return;
    }
    PanelBattleRank::OpenPanel();
}

void PanelBattlePKGoal::BtnBack() {
    // Tested again because BtnBack is also registered by name and can be reached without
    // OnButtonClick. A back request during the intro is dropped.
    if (canClick) exitPanel();
}

void PanelBattlePKGoal::exitPanel() {
    gameObject().SetActive(false);
}

// The checks run in a fixed order: network, saved tank, one-time repair, broken tank, damaged
// tank. The repair branches leave this panel open, so the player can press start again afterwards.
void PanelBattlePKGoal::BtnStart(bool showRepairTank, bool showRepairPlane) {
    (void)showRepairTank;
    (void)showRepairPlane;
    if (!Payment::GetIsHavaInternet()) {
        Tip("请保持网络连接！");
        return;
    }
    Data* d = Data::self;
    Data::SavePlayer* tank = d ? d->GetSavePlayer(RoleType::T_Tank, d->curPlayerI) : nullptr;
    // A tank that was found also proves that d is not null, which the lines below rely on.
    if (!tank) {
        Log::Error("PanelBattlePKGoal: no saved tank ", d ? d->curPlayerI : -1, "; the PK cannot start");
        return;
    }
    // Read only after the network and tank checks, so a start that fails on those does not use up
    // the free repair.
    beRewardMaxHp = GamePrefs::GetInt("beRewardMaxHp", 0) == 1;
    if (!beRewardMaxHp) {
        // Once per installation: the first PK starts on a fully repaired tank.
        beRewardMaxHp = true;
        GamePrefs::SetInt("beRewardMaxHp", 1);
        tank->Hp = tank->MaxHp;
        d->SetSaveData();
    }
    // Must come before the half-health test, which a tank with 0 Hp would also meet and so be sent
    // to the wrong screen.
    if (tank->Hp <= 0) {
        LogPageChange(LogmentPathEnum::Path_Repair);
        PanelGameRepair::OpenPanel(RoleType::T_Tank, d->curPlayerI);
        return;
    }
    // Compared as floats so that odd maxima are not rounded down. With MaxHp 100, 49 is stopped
    // and exactly 50 may fight; with MaxHp 101 the limit is 50.5, so 50 is stopped.
    if (static_cast<float>(tank->MaxHp) * 0.5f > static_cast<float>(tank->Hp)) {
        LogPageChange(LogmentPathEnum::对战模式修复界面);
        PanelPKRepairTips::OpenPanel(RoleType::T_Tank, d->curPlayerI);
        return;
    }
    if (Logment::self)
        Logment::self->setPageGoto(PageLog(PageEnum::Page_Change, "开始", LogmentPathEnum::Path_GamePanel));
    exitPanel();
    PanelMatchRival::OpenPanel();
}

// The intro flags, the timer and initRankPos are not registered, as Awake and openPanel set them
// at run time.
void PanelBattlePKGoal::Register(TypeBuilder<PanelBattlePKGoal>& t) {
    using P = PanelBattlePKGoal;
    t.base<PanelBase>()
        .field("goalPush", &P::goalPush)
        .field("goalPushTF", &P::goalPushTF)
        .field("btnStart", &P::btnStart)
        .field("btnRank", &P::btnRank)
        .field("btnBack", &P::btnBack)
        .field("btnUnLock", &P::btnUnLock)
        .field("btnUpLv", &P::btnUpLv)
        .field("btnRepair", &P::btnRepair)
        .field("btnNickName", &P::btnNickName)
        .field("btnStartTF", &P::btnStartTF)
        .field("btnRankTF", &P::btnRankTF)
        .field("btnBackTF", &P::btnBackTF)
        .field("appearRoleTM", &P::appearRoleTM)
        .field("appearRankTM", &P::appearRankTM)
        .field("appearStartTM", &P::appearStartTM)
        .method("exitPanel", &P::exitPanel)
        .method("BtnRank", &P::BtnRank)
        .method("BtnBack", &P::BtnBack);
}
