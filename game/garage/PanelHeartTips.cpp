/*
 * Sells the energy missing up to the maximum for diamonds. OpenPanel leads to showDetials, which
 * works out the missing amount, keeps it in heartnum and shows it with its cost. BtnBuy charges
 * for that same heartnum, or offers a diamond pack when the player has too few, so showDetials
 * must have run before a purchase.
 */
#include "game/garage/PanelHeartTips.h"

#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/ui/Text.h"
#include "game/core/Data.h"
#include "game/garage/EnargyMgr.h"
#include "game/services/ConsumeLog.h"
#include "game/services/Logment.h"
#include "game/shop/PanelRMBTips.h"
#include "game/shop/PaymentData.h"
#include "game/ui/SpriteNumber.h"

#include <climits>

using namespace eng;

PanelHeartTips* PanelHeartTips::self = nullptr;
int PanelHeartTips::openCalls = 0;

void PanelHeartTips::Register(TypeBuilder<PanelHeartTips>& t) {
    t.base<PanelBase>()
        .field("HEART_COST_NUM", &PanelHeartTips::HEART_COST_NUM)
        .field("tipWord", &PanelHeartTips::tipWord)
        .field("buyHeartNums", &PanelHeartTips::buyHeartNums)
        .field("costDiamondNums", &PanelHeartTips::costDiamondNums)
        .field("btnBack", &PanelHeartTips::btnBack)
        .field("btnBuy", &PanelHeartTips::btnBuy)
        .method("BtnBack", &PanelHeartTips::BtnBack)
        .method("exitPanel", &PanelHeartTips::exitPanel);
}

void PanelHeartTips::Awake() {
    self = this;
    AddEventListener({btnBack, btnBuy});
    SetControlPhoneBack();
}

void PanelHeartTips::OnDestroy() {
    if (self == this) self = nullptr;
}

void PanelHeartTips::OpenPanel() {
    // Counts requests, including those that fail because the panel is not found.
    ++openCalls;
    if (FindPanel(self, panelName))
        self->openPanel();
    else
        Log::Error("PanelHeartTips: no panel template \"", panelName, "\"; energy cannot be bought");
}

bool PanelHeartTips::bePanelActive() {
    return IsShown(self);
}

void PanelHeartTips::openPanel() {
    gameObject().SetActive(true);
    showDetials();
}

void PanelHeartTips::showDetials() {
    if (Text* t = tipWord.get()) t->text = "购买1体力需要" + std::to_string(HEART_COST_NUM) + "钻石";
    const EnargyMgr* energy = EnargyMgr::self;
    // With a maximum of 10 and 7 in hand, 3 are missing, and at 5 diamonds each the cost shown is
    // 15. With 12 in hand the result is -2, which becomes 0 below. Without EnargyMgr it is 0 as
    // well.
    heartnum = energy ? energy->MAX_NUM - energy->curEnargy : 0;
    // Over the maximum after a grant nothing is missing, and nothing is sold.
    if (heartnum < 0) heartnum = 0;
    if (SpriteNumber* n = buyHeartNums.get()) n->setNumber(heartnum);
    // Multiplied in 64 bits because the product of two ints can overflow; a larger result is shown
    // as INT_MAX. BtnBuy repeats the same calculation, and the two must stay alike so that the
    // price shown is the price charged.
    const long long cost = static_cast<long long>(heartnum) * HEART_COST_NUM;
    if (SpriteNumber* n = costDiamondNums.get()) n->setNumber(static_cast<int>(cost > INT_MAX ? INT_MAX : cost));
}

void PanelHeartTips::exitPanel() {
    gameObject().SetActive(false);
}

void PanelHeartTips::BtnBack() {
    exitPanel();
}

void PanelHeartTips::OnButtonClick(GameObject* go) {
    if (!go) return;
    PlayBtnBackSound();
    if (go == btnBack.get())
        BtnBack();
    else if (go == btnBuy.get())
        BtnBuy();
}

void PanelHeartTips::BtnBuy() {
    Data* d = Data::self;
    EnargyMgr* energy = EnargyMgr::self;
    // Both objects are required before anything is spent, so diamonds are never taken without
    // energy being added.
    if (!d || !energy) {
        Log::Error("PanelHeartTips: no ", d ? "EnargyMgr" : "Data", "; nothing is bought");
        return;
    }
    const long long total = static_cast<long long>(heartnum) * HEART_COST_NUM;
    const int cost = static_cast<int>(total > INT_MAX ? INT_MAX : total);
    if (d->costMenoyEnough(Constant::T_IitemType::Diamonds, cost)) {
        // The cost is booked as a negative change, 15 diamonds as -15. Payment and energy both
        // come before SetSaveData, so the save does not hold one without the other.
        d->upateGameSaveData(Constant::T_IitemType::Diamonds, -cost);
        energy->updateEnargy(heartnum);
        d->SetSaveData();
        if (Logment::self)
            Logment::self->setConsumeLog(
                ConsumeLog(LogmentItemEnum::Item_Heart, CostTypeEnum::Cost_Diamond, cost, ItemTypeEnum::Item_Buy, 1));
        exitPanel();
        return;
    }
    // Reached when the diamonds do not suffice. The panel stays open with heartnum unchanged, so
    // the player can press buy again after getting a pack. pack is captured by value because the
    // callback can outlive this call.
    const int pack = PanelRMBTips::GetSdkIdByShortage(Constant::T_IitemType::Diamonds);
    PanelRMBTips::OpenPanel(
        pack, LogmentItemEnum::Item_Heart, [pack] { PaymentData::BuyPaymentItem(pack, 1); }, [] {});
}
