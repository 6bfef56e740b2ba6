/*
 * Picks one of three buttons from the saved level of the role it was given and runs that button's
 * action. The role is kept in roleType and roleI, which the redraw, the purchase and both panels
 * read, so showSettleBtn has to come before the others. A completed purchase comes back through
 * Bought, which redraws and may change the role in use.
 */
#include "game/garage/SettleBtnContrl.h"

#include "engine/core/TypeBuilder.h"
#include "game/core/Data.h"
#include "game/core/Tool.h"
#include "game/garage/PanelRepairTips.h"
#include "game/garage/PanelUpdate.h"
#include "game/garage/RoleCostData.h"
#include "game/services/Logment.h"
#include "game/services/PageLog.h"
#include "game/shop/PaymentData.h"
#include "game/ui/ShowCostBtn.h"

using namespace eng;

namespace {

void SendPage(const std::string& goal, LogmentPathEnum path) {
    if (Logment::self) Logment::self->setPageGoto(PageLog(PageEnum::Page_Btn, goal, path));
}

} // namespace

void SettleBtnContrl::ShowBuyCost(ShowCostBtn* widget, const CostDatas& cost) {
    if (!widget) return;
    if (cost.costType == Constant::T_IitemType::RMB) {
        // The digit pictures show whole yuan.
        const float price = PaymentData::GetPrice(cost.SdkId);
        widget->setShowBtn(cost.costType, Tool::WholeNumber(price));
    } else {
        widget->setShowBtn(cost.costType, cost.costNum);
    }
}

void SettleBtnContrl::hideBtn() {
    for (const auto& b : {btnUnLockTF, btnUpLvTF, btnRepairTF})
        if (GameObject* go = b.get()) go->SetActive(false);
}

void SettleBtnContrl::showSettleBtn(RoleType type, int index, bool won) {
    roleType = type;
    roleI = index;
    success = won;
    showSettleBtnCalls.push_back({type, index});
    Draw();
}

void SettleBtnContrl::updateBtn() {
    ++updateBtnCalls;
    Draw();
}

void SettleBtnContrl::Draw() {
    // All three go dark first, so a role without a save record shows no button at all.
    hideBtn();
    Data* d = Data::self;
    const Data::SavePlayer* rec = d ? d->GetSavePlayer(roleType, roleI) : nullptr;
    if (!rec) return;
    const RoleCostData* table = RoleCostData::self;
    const int maxLevel = table ? table->MaxLevel : 10;
    // Level 0 means not owned. With a cap of 10, levels 1 to 9 show the level-up button and 10
    // shows repair.
    if (rec->level > 0) {
        GameObject* b = (rec->level < maxLevel ? btnUpLvTF : btnRepairTF).get();
        if (b) b->SetActive(true);
        return;
    }
    if (GameObject* b = btnUnLockTF.get()) b->SetActive(true);
    const RoleCost* cost = table ? table->GetRoleCost(roleType, roleI) : nullptr;
    if (!cost) return;
    // Both price widgets get the same price, and either may be absent.
    ShowBuyCost(costUnLock.get(), cost->buyRoleCost);
    ShowBuyCost(costUnLock_KS.get(), cost->buyRoleCost);
}

void SettleBtnContrl::BtnUnLock() {
    ++unLockCalls;
    // Only success has an effect here: the second callback is empty, so the unlock button stays as
    // drawn.
    if (Data::self) Data::self->unLockGameRoleBuy(roleType, roleI, BindLive(this, &SettleBtnContrl::Bought), [] {});
}

void SettleBtnContrl::Bought() {
    // This goes through showSettleBtn with the kept values, so a purchase also adds an entry to
    // showSettleBtnCalls.
    showSettleBtn(roleType, roleI, success);
    Data* d = Data::self;
    if (!d) return;
    // The role in use only moves up: buying role 4 while 2 is in use selects 4, but with 5 in use
    // the choice stays. The reference makes the assignment land in Data itself.
    int& cur = roleType == RoleType::T_Plane ? d->curFollowCI : d->curPlayerI;
    if (cur < roleI) cur = roleI;
}

void SettleBtnContrl::BtnUpdateLv() {
    ++updateLvCalls;
    SendPage("升级", LogmentPathEnum::Path_Update);
    PanelUpdate::OpenPanel(roleType, roleI, false);
}

void SettleBtnContrl::BtnRepair() {
    ++repairCalls;
    SendPage("修复", LogmentPathEnum::Path_RepairTip);
    PanelRepairTips::OpenPanel(roleType, roleI);
}

void SettleBtnContrl::Register(TypeBuilder<SettleBtnContrl>& t) {
    using S = SettleBtnContrl;
    t.field("btnUnLockTF", &S::btnUnLockTF)
        .field("btnUpLvTF", &S::btnUpLvTF)
        .field("btnRepairTF", &S::btnRepairTF)
        .field("costUnLock", &S::costUnLock)
        .field("costUnLock_KS", &S::costUnLock_KS)
        .method("BtnUnLock", &S::BtnUnLock)
        .method("BtnUpdateLv", &S::BtnUpdateLv)
        .method("BtnRepair", &S::BtnRepair);
}
