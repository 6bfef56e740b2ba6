/*
 * Picks the button that fits a vehicle's saved level and carries out its click. showDetials stores
 * the type and index that the three button methods use later, so it has to run before a click can
 * act on the right vehicle. A completed purchase comes back through BuyRoleBack, which updates the
 * saved choice and asks goalPush to refresh.
 */
#include "game/garage/pushBtnContrl.h"

#include "engine/core/TypeBuilder.h"
#include "game/core/Data.h"
#include "game/garage/PanelRepairTips.h"
#include "game/garage/PanelUpdate.h"
#include "game/garage/RoleCostData.h"
#include "game/garage/SettleBtnContrl.h"
#include "game/level/GoalPush.h"
#include "game/services/Logment.h"
#include "game/services/PageLog.h"
#include "game/ui/ShowCostBtn.h"

using namespace eng;

void pushBtnContrl::hideBtn() {
    for (const auto& b : {btnUnLockTF, btnUpLvTF, btnRepairTF})
        if (GameObject* go = b.get()) go->SetActive(false);
}

void pushBtnContrl::showDetials(RoleType type, int index) {
    // Hiding first means that the early returns below leave no button showing.
    hideBtn();
    roleType = type;
    Data* d = Data::self;
    if (!d) return;
    // An explicit index wins; -1 falls back to the current plane or tank.
    roleI = index != -1 ? index : type == RoleType::T_Plane ? d->curFollowCI : d->curPlayerI;
    const Data::SavePlayer* rec = d->GetSavePlayer(roleType, roleI);
    if (!rec) return;
    const RoleCostData* table = RoleCostData::self;
    // Without the cost table, 10 stands in as the top level.
    const int maxLevel = table ? table->MaxLevel : 10;
    if (rec->level > 0) {
        // With a maximum of 10, level 9 offers the upgrade and level 10 the repair; level 0 falls
        // through to the unlock.
        if (GameObject* b = (rec->level < maxLevel ? btnUpLvTF : btnRepairTF).get()) b->SetActive(true);
        return;
    }
    if (GameObject* b = btnUnLockTF.get()) b->SetActive(true);
    // A missing price leaves both cost labels as they were, but the unlock button still shows.
    if (const RoleCost* cost = table ? table->GetRoleCost(roleType, roleI) : nullptr) {
        SettleBtnContrl::ShowBuyCost(costUnLock.get(), cost->buyRoleCost);
        SettleBtnContrl::ShowBuyCost(costUnLock_KS.get(), cost->buyRoleCost);
    }
}

void pushBtnContrl::BtnUnLock() {
    ++unLockCalls;
    if (Data::self) Data::self->unLockGameRoleBuy(roleType, roleI, BindLive(this, &pushBtnContrl::BuyRoleBack), [] {});
}

void pushBtnContrl::BtnUpLv() {
    ++upLvCalls;
    if (Logment::self) Logment::self->setPageGoto(PageLog(PageEnum::Page_Change, "升级", LogmentPathEnum::Path_Update));
    PanelUpdate::OpenPanel(roleType, roleI, false);
}

void pushBtnContrl::BtnRepair() {
    ++repairCalls;
    if (Logment::self) Logment::self->setPageGoto(PageLog(PageEnum::Page_Btn, "修复", LogmentPathEnum::Path_RepairTip));
    PanelRepairTips::OpenPanel(roleType, roleI);
}

void pushBtnContrl::BuyRoleBack() {
    Data* d = Data::self;
    if (d) {
        // A reference, so the assignment changes Data itself. With 2 chosen, buying 4 selects 4,
        // while buying 1 keeps 2.
        int& cur = roleType == RoleType::T_Plane ? d->curFollowCI : d->curPlayerI;
        if (cur < roleI) cur = roleI;
        // Saved after the choice is updated, so that the new one is stored.
        d->SetSaveData();
    }
    if (GoalPush* push = goalPush.get()) push->showPushDetails();
}

void pushBtnContrl::Register(TypeBuilder<pushBtnContrl>& t) {
    using P = pushBtnContrl;
    t.field("goalPush", &P::goalPush)
        .field("btnUnLockTF", &P::btnUnLockTF)
        .field("btnUpLvTF", &P::btnUpLvTF)
        .field("btnRepairTF", &P::btnRepairTF)
        .field("costUnLock", &P::costUnLock)
        .field("costUnLock_KS", &P::costUnLock_KS)
        .method("BtnUnLock", &P::BtnUnLock)
        .method("BtnUpLv", &P::BtnUpLv)
        .method("BtnRepair", &P::BtnRepair);
}
