/*
 * Sends the clicks of five buttons through one handler. Start binds the handler to each assigned
 * button; the handler compares the clicked object with the fields, plays a sound and forwards the
 * click. Start and back go to the PanelLevelGoal itself, while the three vehicle buttons go to the
 * pushBtnContrl found through the panel's goalPush.
 */
#include "game/garage/BtnControlLevelGoal.h"

#include "engine/core/TypeBuilder.h"
#include "game/core/SoundEffectMgr.h"
#include "game/garage/PushRoleShow.h"
#include "game/garage/pushBtnContrl.h"
#include "game/level/GoalPush.h"
#include "game/level/PanelLevelGoal.h"
#include "game/ui/EventTriggerListener.h"

using namespace eng;

void BtnControlLevelGoal::Start() {
    for (const auto& b : {btnStart, btnBack, btnUnLock, btnUpLv, btnRepair})
        if (EventTriggerListener* l = EventTriggerListener::Get(b.get()))
            l->onClick = BindLive(this, &BtnControlLevelGoal::OnButtonClick);
}

void BtnControlLevelGoal::OnButtonClick(GameObject* go) {
    PanelLevelGoal* goal = panelLevelGoal.get();
    if (!go || !goal) return;
    SoundEffectMgr* s = SoundEffectMgr::self;
    if (go == btnStart.get()) {
        if (s) s->SetPlayEffectAC(s->E_Btn_Click);
        goal->BtnStart(true, true);
        return;
    }
    // Plays before the lookup below, so a vehicle button is heard even when no pushBtnContrl is
    // found.
    if (s) s->SetPlayEffectAC(s->E_Btn_Back);
    if (go == btnBack.get()) return goal->BtnBack();
    // Each link of this chain may be unset; a gap anywhere leaves buttons null and ends the click.
    GoalPush* push = goal->goalPush.get();
    PushRoleShow* show = push ? push->pushRoleShow.get() : nullptr;
    pushBtnContrl* buttons = show ? show->pushBtnContrl_.get() : nullptr;
    if (!buttons) return;
    if (go == btnUnLock.get())
        buttons->BtnUnLock();
    else if (go == btnUpLv.get())
        buttons->BtnUpLv();
    else if (go == btnRepair.get())
        buttons->BtnRepair();
}

void BtnControlLevelGoal::Register(TypeBuilder<BtnControlLevelGoal>& t) {
    using B = BtnControlLevelGoal;
    t.field("panelLevelGoal", &B::panelLevelGoal)
        .field("btnStart", &B::btnStart)
        .field("btnBack", &B::btnBack)
        .field("btnUnLock", &B::btnUnLock)
        .field("btnUpLv", &B::btnUpLv)
        .field("btnRepair", &B::btnRepair);
}
