/*
 * Offers a paid repair for one broken vehicle and then resumes the level start that was held up.
 * OpenPanel finds the panel and passes the vehicle to openPanel, which stores it and has
 * showDetials look up the price. BtnRepair later works from those stored values: it checks the
 * saved record, charges, refills, saves and logs. Both a paid repair and backing out close the
 * prompt before they call a goal panel's BtnStart.
 */
#include "game/garage/PanelGameRepair.h"

#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/ui/Text.h"
#include "game/core/Constant.h"
#include "game/core/Data.h"
#include "game/garage/RoleCostData.h"
#include "game/level/PanelLevelGoal.h"
#include "game/level/PanelLevelGoalEndLess.h"
#include "game/services/ADControl.h"
#include "game/services/ConsumeLog.h"
#include "game/services/Logment.h"
#include "game/services/LogmentMgr.h"
#include "game/shop/PanelRMBTips.h"
#include "game/shop/PaymentData.h"
#include "game/ui/PanelShowTips.h"
#include "game/ui/UiMgr.h"

using namespace eng;

PanelGameRepair* PanelGameRepair::self = nullptr;

namespace {

void Show(const Ref<GameObject>& go, bool on) {
    if (GameObject* g = go.get()) g->SetActive(on);
}

std::string RoleName(RoleType type, int i) {
    const Constant* c = Constant::self;
    if (!c) return std::string();
    const auto& names = type == RoleType::T_Plane ? c->planeNamesStr : c->tankNamesStr;
    // An index of -1 or one past the end gives an empty name, so the prompt still opens with the
    // rest of its text.
    return i >= 0 && i < static_cast<int>(names.size()) ? names[i] : std::string();
}

} // namespace

void PanelGameRepair::Register(TypeBuilder<PanelGameRepair>& t) {
    t.base<PanelBase>()
        .field("repairWord", &PanelGameRepair::repairWord)
        .field("btnBack", &PanelGameRepair::btnBack)
        .field("btnRepair", &PanelGameRepair::btnRepair)
        .field("btnWatchVideo", &PanelGameRepair::btnWatchVideo)
        .method("BtnBack", &PanelGameRepair::BtnBack)
        .method("exitPanel", &PanelGameRepair::exitPanel);
}

void PanelGameRepair::Awake() {
    self = this;
    AddEventListener({btnBack, btnRepair, btnWatchVideo});
    SetControlPhoneBack();
}

void PanelGameRepair::OnDestroy() {
    if (self == this) self = nullptr;
}

void PanelGameRepair::OpenPanel(RoleType roleType, int roleI) {
    if (FindPanel(self, panelName))
        self->openPanel(roleType, roleI);
    else
        Log::Error("PanelGameRepair: no panel template \"", panelName, "\"; the broken vehicle cannot be repaired");
}

bool PanelGameRepair::bePanelActive() {
    return IsShown(self);
}

void PanelGameRepair::openPanel(RoleType type, int i) {
    // The vehicle must be stored before showDetials runs, because the prompt text takes the name
    // from roleType and roleI, and BtnRepair later finds the record by them.
    roleType = type;
    roleI = i;
    gameObject().SetActive(true);
    showDetials();
    // One of the two buttons is shown, not both: when a video is ready it takes the place of the
    // back button, and without ADControl the back button appears.
    const bool video = ADControl::instance && ADControl::instance->HasAd(static_cast<WatchVideoSite>(kVideoSite));
    Show(btnWatchVideo, video);
    Show(btnBack, !video);
}

void PanelGameRepair::showDetials() {
    // The price is fetched once per opening and kept in repairdata, so BtnRepair charges the
    // amount the player has read. Without a table or a row, hasPrice_ turns false and the text
    // shows a default record.
    const std::optional<CostDatas> price = RoleCostData::self ? RoleCostData::self->getRepairCost(0) : std::nullopt;
    hasPrice_ = price.has_value();
    if (!hasPrice_) Log::Error("PanelGameRepair: the repair table prices no broken vehicle");
    repairdata = price.value_or(CostDatas{});
    if (Text* t = repairWord.get())
        t->text = RoleName(roleType, roleI) + "已经完全破损，\n是否花费" + std::to_string(repairdata.costNum) +
                  Constant::getObjStr(repairdata.costType) + "修复至满耐久？";
}

void PanelGameRepair::exitPanel() {
    gameObject().SetActive(false);
}

void PanelGameRepair::OnButtonClick(GameObject* go) {
    // A null object would compare equal to a button reference that is empty and set off its
    // action.
    if (!go) return;
    PlayBtnBackSound();
    if (go == btnBack.get())
        BtnBack();
    else if (go == btnRepair.get())
        BtnRepair();
    else if (go == btnWatchVideo.get())
        OnClickToShowVideo();
}

void PanelGameRepair::BtnRepair() {
    Data* d = Data::self;
    // rec points at the saved record itself, so the refill below becomes part of what SetSaveData
    // writes.
    Data::SavePlayer* rec = d ? d->GetSavePlayer(roleType, roleI) : nullptr;
    if (!rec) {
        Log::Error("PanelGameRepair: no saved ", roleType == RoleType::T_Plane ? "plane " : "tank ", roleI);
        return;
    }
    // Tested before any payment, so a vehicle at full durability is never charged. The prompt
    // stays open.
    if (rec->Hp >= rec->MaxHp) {
        if (UiMgr::self && UiMgr::self->panelShowTips) UiMgr::self->panelShowTips->ShowWordTips("耐久已满，无需修复！");
        return;
    }
    // Without a price repairdata holds default values, which must not be charged as if they were a
    // cost.
    if (!hasPrice_) return;
    const LogmentItemEnum repairItem =
        LogmentMgr::GetRoleEnumType(roleType, roleI, LogmentMgr::RoleLogmentType::Repair);
    if (!d->costMenoyEnough(repairdata.costType, repairdata.costNum)) {
        // The pack of the currency that is short: coins cannot make a diamond price affordable.
        const int pack = PanelRMBTips::GetSdkIdByShortage(repairdata.costType);
        // The prompt is not closed here, so the player can press repair again after buying
        // currency. pack is captured by value because the callback may run after this method has
        // returned.
        PanelRMBTips::OpenPanel(
            pack, repairItem, [pack] { PaymentData::BuyPaymentItem(pack, 1); }, [] {});
        return;
    }
    // A cost is passed as a negative change: a price of 300 is booked as -300. Payment and refill
    // both come before SetSaveData, so one save holds the two together.
    d->upateGameSaveData(repairdata.costType, -repairdata.costNum);
    rec->Hp = rec->MaxHp;
    d->SetSaveData();
    if (Logment::self)
        Logment::self->setConsumeLog(ConsumeLog(
            repairItem,
            repairdata.costType == Constant::T_IitemType::Coins ? CostTypeEnum::Cost_Coins : CostTypeEnum::Cost_Diamond,
            repairdata.costNum, ItemTypeEnum::Item_Buy, rec->level));
    // Closing comes first because the start may check vehicles again and open this same prompt for
    // another one; closing afterwards would hide that new prompt.
    exitPanel();
    if (PanelLevelGoal::bePanelActive()) PanelLevelGoal::self->BtnStart(false, roleType == RoleType::T_Tank);
}

void PanelGameRepair::BtnBack() {
    exitPanel();
    // True after a tank and false after a plane, the same value BtnRepair passes on, so both ways
    // out resume the start with the same flag.
    const bool planeCheck = roleType == RoleType::T_Tank;
    if (PanelLevelGoal::bePanelActive())
        PanelLevelGoal::self->BtnStart(false, planeCheck);
    else if (PanelLevelGoalEndLess::bePanelActive())
        PanelLevelGoalEndLess::self->BtnStart(false, planeCheck);
    // On the PK entry screen declining only closes the prompt: its start checks the tank again and would reopen
    // this prompt at once for a broken tank, so the player could never leave. The player presses start again.
}

void PanelGameRepair::OnClickToShowVideo() {
    if (!ADControl::instance) {
        Log::Error("PanelGameRepair: no video control");
        return;
    }
    // This call changes no durability and leaves the prompt open.
    ADControl::instance->SetControlWatchVideo(static_cast<WatchVideoType>(kVideoType),
                                              static_cast<WatchVideoSite>(kVideoSite), false, nullptr, true);
}
