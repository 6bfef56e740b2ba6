/*
 * Shows how much durability a vehicle has left and carries out its repair. openPanel picks the
 * vehicle and its card item, then showDetials settles how a repair would be paid and leaves the
 * answer in useCardRepir, costData and hasPrice_. BtnRepair acts on those stored values without
 * pricing again, so showDetials has to run after any change of vehicle or durability. A paid
 * repair refills the saved record, redraws whichever garage screens are showing, saves and closes.
 */
#include "game/garage/PanelRepairTips.h"

#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Data.h"
#include "game/core/ItemConstant.h"
#include "game/core/ItemManager.h"
#include "game/garage/PanelPlaneUpdate.h"
#include "game/garage/PanelSelectPlane.h"
#include "game/garage/PanelSelectTank.h"
#include "game/garage/PanelTankUpdate.h"
#include "game/garage/RoleCostData.h"
#include "game/services/ADControl.h"
#include "game/services/ConsumeLog.h"
#include "game/services/LogData.h"
#include "game/services/Logment.h"
#include "game/services/LogmentMgr.h"
#include "game/shop/PanelRMBTips.h"
#include "game/shop/PaymentData.h"
#include "game/ui/PanelShowTips.h"
#include "game/ui/UiMgr.h"

#include <algorithm>
#include <cmath>

using namespace eng;

PanelRepairTips* PanelRepairTips::self = nullptr;

namespace {

constexpr const char* kFullTip = "耐久已满，无需修复！";

// Returns null quietly when there is no Data at all, and logs only when Data exists but holds no
// such record. Callers must test the result.
Data::SavePlayer* SaveOf(RoleType type, int i) {
    Data* d = Data::self;
    Data::SavePlayer* rec = d ? d->GetSavePlayer(type, i) : nullptr;
    if (d && !rec) Log::Error("PanelRepairTips: no saved ", type == RoleType::T_Plane ? "plane " : "tank ", i);
    return rec;
}

void Toast(const std::string& word) {
    if (UiMgr::self && UiMgr::self->panelShowTips) UiMgr::self->panelShowTips->ShowWordTips(word);
}

void Show(const Ref<GameObject>& go, bool on) {
    if (GameObject* g = go.get()) g->SetActive(on);
}

} // namespace

void PanelRepairTips::Register(TypeBuilder<PanelRepairTips>& t) {
    t.base<PanelBase>()
        .field("hpFillImg", &PanelRepairTips::hpFillImg)
        .field("nowHpTX", &PanelRepairTips::nowHpTX)
        .field("maxHpTX", &PanelRepairTips::maxHpTX)
        .field("costword", &PanelRepairTips::costword)
        .field("propCardNum", &PanelRepairTips::propCardNum)
        .field("propCardImg", &PanelRepairTips::propCardImg)
        .field("btnBack", &PanelRepairTips::btnBack)
        .field("btnRepair", &PanelRepairTips::btnRepair)
        .field("bgBtn", &PanelRepairTips::bgBtn)
        .field("btnWatchVideo", &PanelRepairTips::btnWatchVideo)
        .method("BtnBack", &PanelRepairTips::BtnBack)
        .method("exitPanel", &PanelRepairTips::exitPanel);
}

void PanelRepairTips::Awake() {
    self = this;
    AddEventListener({btnBack, btnRepair, bgBtn, btnWatchVideo});
    SetControlPhoneBack();
}

void PanelRepairTips::OnDestroy() {
    if (self == this) self = nullptr;
}

void PanelRepairTips::OpenPanel(RoleType roleType, int roleI) {
    if (FindPanel(self, panelName))
        self->openPanel(roleType, roleI);
    else
        Log::Error("PanelRepairTips: no panel template \"", panelName, "\"; nothing can be repaired");
}

bool PanelRepairTips::bePanelActive() {
    return IsShown(self);
}

// Rounds up by adding one less than a full card before dividing: 1 missing gives 200 / 200 = 1,
// 200 gives 399 / 200 = 1, and 201 gives 400 / 200 = 2. The difference is taken in long long
// because a large maximum minus a negative hp could overflow an int. Full or overfull durability
// needs 0 cards.
int PanelRepairTips::CardsNeeded(int hp, int maxHp) {
    const long long missing = static_cast<long long>(maxHp) - hp;
    if (missing <= 0) return 0;
    return static_cast<int>((missing + kHpPerCard - 1) / kHpPerCard);
}

void PanelRepairTips::openPanel(RoleType type, int i) {
    roleType = type;
    roleI = i;
    gameObject().SetActive(true);
    costPropCardItemId =
        type == RoleType::T_Plane ? ItemConstant::Item_Card_Repair_RoleP : ItemConstant::Item_Card_Repair_RoleT;
    // Exactly one of the video and back buttons is asked to show. Without an ad control the back
    // button is the one.
    const bool video = ADControl::instance && ADControl::instance->HasAd(static_cast<WatchVideoSite>(kVideoSite));
    Show(btnWatchVideo, video);
    Show(btnBack, !video);
    showDetials();
}

void PanelRepairTips::showDetials() {
    // Reset before the early returns below, so a full vehicle or one without a record cannot
    // inherit the card count of the vehicle shown before.
    useCardRepir = 0;
    const Data::SavePlayer* rec = SaveOf(roleType, roleI);
    if (!rec) return;
    if (Text* t = nowHpTX.get()) t->text = std::to_string(rec->Hp);
    if (Text* t = maxHpTX.get()) t->text = std::to_string(rec->MaxHp);
    if (Image* img = hpFillImg.get())
        img->SetFillAmount(
            rec->MaxHp > 0 ? static_cast<float>(std::clamp(static_cast<double>(rec->Hp) / rec->MaxHp, 0.0, 1.0)) : 0.f);
    // The comparison yields 0 for a tank and 1 for a plane, which is the index of the picture to
    // show; every other picture is switched off.
    for (size_t k = 0; k < propCardImg.size(); ++k)
        Show(propCardImg[k], static_cast<int>(k) == (costPropCardItemId == ItemConstant::Item_Card_Repair_RoleP));
    ItemManager* items = ItemManager::GetInstance;
    const Item* card = items ? items->GetItem(costPropCardItemId) : nullptr;
    const int held = card ? card->Count : 0;
    const std::string cardName = card ? card->name : std::string();
    if (Text* t = propCardNum.get()) t->text = "拥有" + std::to_string(held);
    Text* word = costword.get();
    if (rec->Hp >= rec->MaxHp) {
        if (word) word->text = "当前耐久已满";
        return;
    }
    // A saved Hp below zero prices as a broken vehicle.
    const double share = rec->MaxHp > 0 ? std::clamp(static_cast<double>(rec->Hp) / rec->MaxHp, 0.0, 1.0) : 0.0;
    // Truncation keeps a damaged vehicle below 100 percent: 199 of 200 Hp is 99.5 and prices as
    // 99, while 1 of 200 is 0.5 and prices as 0.
    const int percent = static_cast<int>(std::trunc(share * 100.0));
    const std::optional<CostDatas> price =
        RoleCostData::self ? RoleCostData::self->getRepairCost(percent) : std::nullopt;
    hasPrice_ = price.has_value();
    // Without a price row this is only a default value; hasPrice_ is what tells BtnRepair whether
    // it may be charged.
    costData = price.value_or(CostDatas{});
    // Full vehicles have already returned, so need is at least 1 and a useCardRepir above zero
    // reliably means payment by card. Cards are all or nothing: 450 missing Hp needs 3, and
    // holding 2 leads to the currency offer.
    const int need = CardsNeeded(rec->Hp, rec->MaxHp);
    if (held < need) {
        if (!word) return;
        if (hasPrice_)
            word->text = cardName + "不足\n是否花费" + std::to_string(costData.costNum) +
                         Constant::getObjStr(costData.costType) + "修复？";
        else
            word->text = cardName + "不足\n暂时无法修复";
    } else {
        useCardRepir = need;
        if (word) word->text = "是否消耗" + std::to_string(need) + "张" + cardName + "修复？";
    }
}

void PanelRepairTips::exitPanel() {
    gameObject().SetActive(false);
}

void PanelRepairTips::BtnBack() {
    exitPanel();
}

void PanelRepairTips::OnButtonClick(GameObject* go) {
    if (!go) return;
    // A tap on the background closes the prompt only when nothing is left to repair. On a damaged
    // vehicle it is ignored, and in both cases no button sound plays.
    if (go == bgBtn.get()) {
        const Data::SavePlayer* rec = SaveOf(roleType, roleI);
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

// Takes payment first and refills durability last. Each failed or refused payment returns before
// Hp is touched, so reaching the refill means the cards or the currency have been taken.
void PanelRepairTips::BtnRepair() {
    Data* d = Data::self;
    Data::SavePlayer* rec = SaveOf(roleType, roleI);
    if (!d || !rec) return;
    if (rec->Hp >= rec->MaxHp) {
        Toast(kFullTip);
        return;
    }
    const LogmentItemEnum repairItem =
        LogmentMgr::GetRoleEnumType(roleType, roleI, LogmentMgr::RoleLogmentType::Repair);
    if (useCardRepir > 0) {
        ItemManager* items = ItemManager::GetInstance;
        const bool used = items && items->UseItem(costPropCardItemId, useCardRepir,
                                                  LogData(ItemTypeEnum::Item_Buy, static_cast<int>(repairItem),
                                                          useCardRepir, CostTypeEnum::Cost_Coins, costPropCardItemId));
        // The card count dates from the last redraw and may be out of date by now. Redrawing
        // counts again and may switch the prompt to the currency offer.
        if (!used) {
            Log::Error("PanelRepairTips: the ", useCardRepir, " repair cards counted are no longer held");
            showDetials();
            return;
        }
    } else {
        if (!hasPrice_) {
            Log::Error("PanelRepairTips: no repair price for ", rec->Hp, " of ", rec->MaxHp, "; nothing is repaired");
            return;
        }
        // Nothing is charged on a shortage. This prompt stays open behind the purchase, and the
        // player has to press repair again afterwards.
        if (!d->costMenoyEnough(costData.costType, costData.costNum)) {
            // The pack of the currency that is short: coins cannot make a diamond price affordable.
            const int pack = PanelRMBTips::GetSdkIdByShortage(costData.costType);
            PanelRMBTips::OpenPanel(
                pack, repairItem, [pack] { PaymentData::BuyPaymentItem(pack, 1); }, [] {});
            return;
        }
        // The cost goes in as a negative change, so a price of 30 is passed as -30.
        d->upateGameSaveData(costData.costType, -costData.costNum);
        if (Logment::self)
            Logment::self->setConsumeLog(ConsumeLog(repairItem,
                                                    costData.costType == Constant::T_IitemType::Coins
                                                        ? CostTypeEnum::Cost_Coins
                                                        : CostTypeEnum::Cost_Diamond,
                                                    costData.costNum, ItemTypeEnum::Item_Buy, rec->level));
    }
    rec->Hp = rec->MaxHp;
    // Redrawn from the refilled record, which also sets useCardRepir back to 0. The screens below
    // are told as well because they show the same vehicle's durability.
    showDetials();
    if (PanelSelectTank::bePanelActive()) PanelSelectTank::self->showDetials(false);
    if (PanelTankUpdate::bePanelActive()) PanelTankUpdate::self->showDetials(false);
    if (PanelSelectPlane::bePanelActive()) PanelSelectPlane::self->showDetials(false);
    if (PanelPlaneUpdate::bePanelActive()) PanelPlaneUpdate::self->showDetials(false);
    // Saved after both the payment and the new Hp are in place, so this save holds the two
    // together.
    d->SetSaveData();
    exitPanel();
}

// Only starts the video; durability, cards and price are left as they are.
void PanelRepairTips::OnClickToShowVideo() {
    if (!ADControl::instance) {
        Log::Error("PanelRepairTips: no video control");
        return;
    }
    ADControl::instance->SetControlWatchVideo(static_cast<WatchVideoType>(kVideoType),
                                              static_cast<WatchVideoSite>(kVideoSite), false, nullptr, true);
}
