/*
 * Offers the five-tank pack and carries a purchase through to the save data. A buy click goes to
 * Payment, whose callback grants the tanks through BuyBack, records the charge and closes the
 * panel if it is still shown. An offer opened with successpop has to close through BtnBack, since
 * that is what resumes the win sequence. pauseHeld_ tracks the pause this panel took, and
 * saveBuyGiftCJX_30 marks the pack as owned.
 */
#include "game/shop/PanelGiftRole1CJ.h"

#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "game/core/Data.h"
#include "game/core/TimeScale.h"
#include "game/modes/PanelBattleSettle.h"
#include "game/services/Payment.h"
#include "game/shop/GiftPackCommon.h"
#include "game/shop/PaymentData.h"

using namespace eng;

PanelGiftRole1CJ* PanelGiftRole1CJ::self = nullptr;
int PanelGiftRole1CJ::openCalls = 0;
int PanelGiftRole1CJ::buyBackCalls = 0;

namespace {
constexpr int kPackRoles = 5;
}

void PanelGiftRole1CJ::Register(TypeBuilder<PanelGiftRole1CJ>& t) {
    t.base<PanelBase>()
        .field("sdkID", &PanelGiftRole1CJ::sdkID)
        .field("btnBack", &PanelGiftRole1CJ::btnBack)
        .field("btnBuy_YG", &PanelGiftRole1CJ::btnBuy_YG)
        .field("btnBuy_KS", &PanelGiftRole1CJ::btnBuy_KS)
        .field("costNum_YG", &PanelGiftRole1CJ::costNum_YG)
        .field("uiPriceTX_KS", &PanelGiftRole1CJ::uiPriceTX_KS)
        .field("uiBuyTX", &PanelGiftRole1CJ::uiBuyTX)
        .method("BtnBack", &PanelGiftRole1CJ::BtnBack);
}

void PanelGiftRole1CJ::Awake() {
    self = this;
    AddEventListener({btnBack, btnBuy_YG, btnBuy_KS});
    SetControlPhoneBack();
}

void PanelGiftRole1CJ::Start() {
    const float price = PaymentData::GetPrice(sdkID);
    const std::string text = PaymentData::PriceText(price);
    GiftPackCommon::SetPrice(costNum_YG, price);
    GiftPackCommon::SetText(uiPriceTX_KS, "超级Brannoc合体,仅需" + text + "元全部拥有");
    GiftPackCommon::SetText(uiBuyTX, "点击即为确认花费" + text + "元购买超级Brannoc合体");
}

void PanelGiftRole1CJ::OnDisable() {
    // Released only if this panel took the pause, so hiding an ordinary offer does not end a pause
    // held by something else.
    if (pauseHeld_) TimeScale::SetPause(false);
    pauseHeld_ = false;
}

void PanelGiftRole1CJ::OnDestroy() {
    if (pauseHeld_) TimeScale::SetPause(false);
    pauseHeld_ = false;
    if (self == this) self = nullptr;
}

bool PanelGiftRole1CJ::bePanelActive() {
    return IsShown(self);
}

void PanelGiftRole1CJ::OpenPanel(bool successpop, bool strong) {
    ++openCalls;
    PanelGiftRole1CJ* panel = FindPanel(self, panelName);
    if (!panel) {
        Log::Error("PanelGiftRole1CJ: no panel \"", panelName, "\" under the UI canvas; the pack is not offered");
        // With no panel there is no BtnBack to resume the win sequence, so it is resumed here.
        if (successpop) GiftPackCommon::ContinueWin();
        return;
    }
    panel->gameObject().SetActive(true);
    panel->beSuccessPop = successpop;
    // One pause while shown, however often it is opened; hiding it in any way gives the pause back.
    if (successpop && !panel->pauseHeld_) {
        TimeScale::SetPause(true);
        panel->pauseHeld_ = true;
    }
    panel->beStrong = strong;
}

// This check can write: when tanks 0 to 4 all have a level above 0, it marks the pack bought and
// saves. A missing record counts as not owned.
bool PanelGiftRole1CJ::CheckBuy() {
    Data* d = Data::self;
    if (!d) return false;
    if (d->saveBuyGiftCJX_30) return true;
    for (int i = 0; i < kPackRoles; ++i) {
        const Data::SavePlayer* rec = d->GetSavePlayer(RoleType::T_Tank, i);
        if (!rec || rec->level <= 0) return false;
    }
    d->saveBuyGiftCJX_30 = true;
    d->SetSaveData();
    return true;
}

void PanelGiftRole1CJ::BuyBack() {
    ++buyBackCalls;
    Data* d = Data::self;
    if (!d || CheckBuy()) return;
    for (int i = 0; i < kPackRoles; ++i) {
        const Data::SavePlayer* rec = d->GetSavePlayer(RoleType::T_Tank, i);
        // Only tanks at level 0 are raised, so owned ones keep their progress. With levels 3, 0,
        // 0, 5, 0 the calls go to tanks 1, 2 and 4.
        if (rec && rec->level == 0) d->UpRoleLv(RoleType::T_Tank, i, 1);
    }
    d->saveBuyGiftCJX_30 = true;
    d->SetSaveData();
    GiftPackCommon::RedrawShopGiftTab();
}

void PanelGiftRole1CJ::OnButtonClick(GameObject* go) {
    PlayBtnBackSound();
    if (go == btnBack.get())
        BtnBack();
    else if (go == btnBuy_YG.get() || go == btnBuy_KS.get())
        BtnBuy();
}

void PanelGiftRole1CJ::BtnBuy() {
    // The pay point is copied and the callback uses static members, so the grant and the charge do
    // not need the panel to exist when the payment ends.
    const int paid = sdkID;
    Payment::SetBuy(paid, [paid] {
        BuyBack();
        GiftPackCommon::Charge(paid);
        if (Data::self) Data::self->beChangeRole1 = true;
        if (self && self->gameObject().activeInHierarchy()) self->BtnBack();
    });
}

void PanelGiftRole1CJ::BtnBack() {
    // Hiding comes first so that OnDisable gives the pause back before the win sequence goes on.
    // The flag is then cleared before ContinueWin, so a second back call cannot resume the same
    // win again.
    gameObject().SetActive(false);
    if (beSuccessPop) {
        beSuccessPop = false;
        GiftPackCommon::ContinueWin();
    } else if (beStrong && CheckBuy() && PanelBattleSettle::bePanelActive()) {
        PanelBattleSettle::self->SetShowStrong(false);
    }
}
