/*
 * Offers to bring one tank or plane back to full durability for currency, or opens a video
 * instead. openPanel stores the role, and showDetials reads its save record, draws the bar and
 * looks up the price. The price stays in costData, with hasPrice_ telling whether it may be
 * charged; BtnRepair uses this pair without a new lookup, so showDetials has to run after a change
 * of role or durability. A paid repair charges, fills the durability, redraws the open garage
 * panels, saves and closes.
 */
#include "game/modes/PanelPKRepairTips.h"

#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Constant.h"
#include "game/core/Data.h"
#include "game/garage/PanelPlaneUpdate.h"
#include "game/garage/PanelSelectPlane.h"
#include "game/garage/PanelSelectTank.h"
#include "game/garage/PanelTankUpdate.h"
#include "game/garage/RoleCostData.h"
#include "game/services/ADControl.h"
#include "game/services/ConsumeLog.h"
#include "game/services/Logment.h"
#include "game/services/LogmentMgr.h"
#include "game/shop/PanelRMBTips.h"
#include "game/shop/PaymentData.h"
#include "game/ui/PanelShowTips.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

using namespace eng;

PanelPKRepairTips* PanelPKRepairTips::self = nullptr;

namespace {

// Without a tips panel the message is dropped and the caller goes on.
void Tip(const std::string& word) {
    if (UiMgr::self && UiMgr::self->panelShowTips) UiMgr::self->panelShowTips->ShowWordTips(word);
}

void Show(const Ref<GameObject>& go, bool on) {
    if (GameObject* g = go.get()) g->SetActive(on);
}

} // namespace

void PanelPKRepairTips::Awake() {
    self = this;
    AddEventListener({btnBack, btnRepair, bgBtn, btnWatchVideo});
    SetControlPhoneBack();
}

void PanelPKRepairTips::OnDestroy() {
    if (self == this) self = nullptr;
}

void PanelPKRepairTips::OpenPanel(RoleType roleType, int roleI) {
    if (FindPanel(self, panelName))
        self->openPanel(roleType, roleI);
    else
        Log::Error("PanelPKRepairTips: no panel template \"", panelName, "\"; the tank cannot be repaired here");
}

bool PanelPKRepairTips::bePanelActive() {
    return IsShown(self);
}

void PanelPKRepairTips::openPanel(RoleType type, int i) {
    // Stored before showDetials, which takes the role from these fields.
    roleType = type;
    roleI = i;
    gameObject().SetActive(true);
    showDetials();
    // One of the two buttons shows: with a video on offer it takes the place of the back button.
    const bool video = ADControl::instance && ADControl::instance->HasAd(static_cast<WatchVideoSite>(kVideoSite));
    Show(btnWatchVideo, video);
    Show(btnBack, !video);
}

void PanelPKRepairTips::exitPanel() {
    gameObject().SetActive(false);
}

void PanelPKRepairTips::showDetials() {
    Data* d = Data::self;
    const Data::SavePlayer* rec = d ? d->GetSavePlayer(roleType, roleI) : nullptr;
    if (!rec) {
        Log::Error("PanelPKRepairTips: no saved ", roleType == RoleType::T_Plane ? "plane " : "tank ", roleI);
        // Drops the price of the role shown before, so that it cannot be charged for this one.
        hasPrice_ = false;
        return;
    }
    if (Text* t = nowHpTX.get()) t->text = std::to_string(rec->Hp);
    if (Text* t = maxHpTX.get()) t->text = std::to_string(rec->MaxHp);
    // A record without a maximum shows an empty bar rather than a division by zero.
    const float fill = rec->MaxHp > 0 ? static_cast<float>(rec->Hp) / static_cast<float>(rec->MaxHp) : 0.f;
    if (Image* img = hpFillImg.get()) img->SetFillAmount(fill);
    // Above the maximum counts as full: no repair table prices more than full durability.
    if (rec->Hp >= rec->MaxHp) {
        // Full durability has no price; BtnRepair tests for it separately and shows a tip.
        hasPrice_ = false;
        if (Text* t = costword.get()) t->text = "当前耐久已满";
        return;
    }
    // Whole percent, rounded down: 45 of 120 is 37.5 and is looked up as 37. The product is formed
    // in 64 bits because an int would overflow from an Hp of about 21.5 million; the lower limit
    // of 1 prevents a division by zero.
    const int percent = static_cast<int>(static_cast<int64_t>(rec->Hp) * 100 / std::max(1, rec->MaxHp));
    const std::optional<CostDatas> price =
        RoleCostData::self ? RoleCostData::self->getRepairCost(percent) : std::nullopt;
    hasPrice_ = price.has_value();
    if (!hasPrice_) Log::Error("PanelPKRepairTips: the repair table prices no repair at ", percent, "%");
    // Without a price the text is built from a default CostDatas; hasPrice_, not the amount, is
    // what blocks the repair.
    costData = price.value_or(CostDatas{});
    if (Text* t = costword.get())
        t->text = "耐久不足50%\n是否花费" + std::to_string(costData.costNum) + Constant::getObjStr(costData.costType) +
                  "修复？";
}

void PanelPKRepairTips::OnButtonClick(GameObject* go) {
    if (!go) return;
    // A tap on the background closes the panel at full durability, 30 of 30, but not at 29 of 30.
    // It returns before the button sound.
    if (go == bgBtn.get()) {
        Data* d = Data::self;
        const Data::SavePlayer* rec = d ? d->GetSavePlayer(roleType, roleI) : nullptr;
        if (rec && rec->Hp >= rec->MaxHp) exitPanel();
        return;
    }
    PlayBtnBackSound();
    if (go == btnBack.get())
        BtnBack();
    else if (go == btnRepair.get())
        BtnRepair();
    else if (go == btnWatchVideo.get())
        OnClickToShowVideo();
}

void PanelPKRepairTips::BtnBack() {
    exitPanel();
}

void PanelPKRepairTips::BtnRepair() {
    Data* d = Data::self;
    // Fetched anew at the press, so the tests below use the durability of this moment.
    Data::SavePlayer* rec = d ? d->GetSavePlayer(roleType, roleI) : nullptr;
    if (!rec) return;
    // Has to come before the price test: showDetials clears hasPrice_ at full durability, and the
    // player would get a logged error in place of the tip.
    if (rec->Hp >= rec->MaxHp) {
        Tip("耐久已满，无需修复！");
        return;
    }
    if (!hasPrice_) {
        Log::Error("PanelPKRepairTips: no repair price for ", rec->Hp, " of ", rec->MaxHp, "; nothing is repaired");
        return;
    }
    const LogmentItemEnum repairItem =
        LogmentMgr::GetRoleEnumType(roleType, roleI, LogmentMgr::RoleLogmentType::Repair);
    if (!d->costMenoyEnough(costData.costType, costData.costNum)) {
        // The pack of the currency that is short: coins cannot make a diamond price affordable. The pack is only
        // bought here; the player presses repair again.
        const int pack = PanelRMBTips::GetSdkIdByShortage(costData.costType);
        // The callback runs after this function has returned, so it holds its own copy of pack.
        PanelRMBTips::OpenPanel(
            pack, repairItem, [pack] { PaymentData::BuyPaymentItem(pack, 1); }, [] {});
        return;
    }
    // A negative amount is the charge: a price of 200 is booked as -200. The balance was tested
    // above.
    d->upateGameSaveData(costData.costType, -costData.costNum);
    if (Logment::self)
        Logment::self->setConsumeLog(ConsumeLog(
            repairItem,
            costData.costType == Constant::T_IitemType::Coins ? CostTypeEnum::Cost_Coins : CostTypeEnum::Cost_Diamond,
            costData.costNum, ItemTypeEnum::Item_Buy, rec->level));
    // Written through the pointer straight into the save record, which the redraws below then
    // read.
    rec->Hp = rec->MaxHp;
    showDetials();
    // Garage panels that are open show the same record and would keep the old durability. The
    // active test comes first because self may be null.
    if (PanelSelectTank::bePanelActive()) PanelSelectTank::self->showDetials(false);
    if (PanelTankUpdate::bePanelActive()) PanelTankUpdate::self->showDetials(false);
    if (PanelSelectPlane::bePanelActive()) PanelSelectPlane::self->showDetials(false);
    if (PanelPlaneUpdate::bePanelActive()) PanelPlaneUpdate::self->showDetials(false);
    // Comes after the charge and the new durability, so that what is saved holds both.
    d->SetSaveData();
    exitPanel();
}

void PanelPKRepairTips::OnClickToShowVideo() {
    if (!ADControl::instance) {
        Log::Error("PanelPKRepairTips: no video control");
        return;
    }
    // Nothing is repaired or closed here; the call just hands the request to the video control.
    ADControl::instance->SetControlWatchVideo(static_cast<WatchVideoType>(kVideoType),
                                              static_cast<WatchVideoSite>(kVideoSite), false, nullptr, true);
}

// The role, costData and hasPrice_ are not registered: openPanel and showDetials set them while
// the game runs.
void PanelPKRepairTips::Register(TypeBuilder<PanelPKRepairTips>& t) {
    using P = PanelPKRepairTips;
    t.base<PanelBase>()
        .field("hpFillImg", &P::hpFillImg)
        .field("nowHpTX", &P::nowHpTX)
        .field("maxHpTX", &P::maxHpTX)
        .field("costword", &P::costword)
        .field("btnBack", &P::btnBack)
        .field("btnRepair", &P::btnRepair)
        .field("bgBtn", &P::bgBtn)
        .field("btnWatchVideo", &P::btnWatchVideo)
        .method("BtnRepair", &P::BtnRepair)
        .method("OnClickToShowVideo", &P::OnClickToShowVideo)
        .method("exitPanel", &P::exitPanel);
}
