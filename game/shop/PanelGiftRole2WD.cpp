/*
 * Offers the first five planes as one pack, from the price texts to the grant. OpenPanel shows the
 * panel and, inside a win, pauses the game; BtnBuy hands the pay point to Payment, whose callback
 * runs BuyBack, records the charge and closes the panel if it is still visible. BuyBack and
 * CheckBuy are static and work on the save data, so a grant needs no panel. saveBuyGiftWDX_30 is
 * the mark that stops a second grant.
 */
#include "game/shop/PanelGiftRole2WD.h"

#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "game/core/Data.h"
#include "game/core/TimeScale.h"
#include "game/services/Payment.h"
#include "game/shop/GiftPackCommon.h"
#include "game/shop/PaymentData.h"

using namespace eng;

PanelGiftRole2WD* PanelGiftRole2WD::self = nullptr;
int PanelGiftRole2WD::openCalls = 0;
int PanelGiftRole2WD::buyBackCalls = 0;

namespace {
constexpr int kPackRoles = 5;
}

void PanelGiftRole2WD::Register(TypeBuilder<PanelGiftRole2WD>& t) {
    t.base<PanelBase>()
        .field("sdkID", &PanelGiftRole2WD::sdkID)
        .field("btnBack", &PanelGiftRole2WD::btnBack)
        .field("btnBuy_YG", &PanelGiftRole2WD::btnBuy_YG)
        .field("btnBuy_KS", &PanelGiftRole2WD::btnBuy_KS)
        .field("costNum_YG", &PanelGiftRole2WD::costNum_YG)
        .field("uiPriceTX_KS", &PanelGiftRole2WD::uiPriceTX_KS)
        .field("uiBuyTX", &PanelGiftRole2WD::uiBuyTX)
        .method("BtnBack", &PanelGiftRole2WD::BtnBack);
}

void PanelGiftRole2WD::Awake() {
    self = this;
    AddEventListener({btnBack, btnBuy_YG, btnBuy_KS});
    SetControlPhoneBack();
}

void PanelGiftRole2WD::Start() {
    const float price = PaymentData::GetPrice(sdkID);
    const std::string text = PaymentData::PriceText(price);
    GiftPackCommon::SetPrice(costNum_YG, price);
    GiftPackCommon::SetText(uiPriceTX_KS, "无敌Tumbry变身,仅需" + text + "元全部拥有");
    GiftPackCommon::SetText(uiBuyTX, "点击即为确认花费" + text + "元购买无敌Tumbry变身");
}

void PanelGiftRole2WD::OnDisable() {
    if (pauseHeld_) TimeScale::SetPause(false);
    pauseHeld_ = false;
}

void PanelGiftRole2WD::OnDestroy() {
    if (pauseHeld_) TimeScale::SetPause(false);
    // Both this method and OnDisable clear the flag, so hiding followed by destroying releases the
    // pause once.
    pauseHeld_ = false;
    if (self == this) self = nullptr;
}

bool PanelGiftRole2WD::bePanelActive() {
    return IsShown(self);
}

void PanelGiftRole2WD::OpenPanel(bool successpop) {
    ++openCalls;
    PanelGiftRole2WD* panel = FindPanel(self, panelName);
    if (!panel) {
        Log::Error("PanelGiftRole2WD: no panel \"", panelName, "\" under the UI canvas; the pack is not offered");
        // Closing the panel is what normally resumes the win, and there is none to close.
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
}

bool PanelGiftRole2WD::CheckBuy() {
    Data* d = Data::self;
    if (!d) return false;
    if (d->saveBuyGiftWDX_30) return true;
    // One plane with no record or at level 0 is enough to answer false. If there is none, the
    // answer is saved as well, so later calls stop at the flag.
    for (int i = 0; i < kPackRoles; ++i) {
        const Data::SavePlayer* rec = d->GetSavePlayer(RoleType::T_Plane, i);
        if (!rec || rec->level <= 0) return false;
    }
    d->saveBuyGiftWDX_30 = true;
    d->SetSaveData();
    return true;
}

void PanelGiftRole2WD::BuyBack() {
    ++buyBackCalls;
    Data* d = Data::self;
    if (!d || CheckBuy()) return;
    for (int i = 0; i < kPackRoles; ++i) {
        const Data::SavePlayer* rec = d->GetSavePlayer(RoleType::T_Plane, i);
        // Levels 1, 0, 2, 0, 0 lead to calls for planes 1, 3 and 4, while planes 0 and 2 keep what
        // they have.
        if (rec && rec->level == 0) d->UpRoleLv(RoleType::T_Plane, i, 1);
    }
    d->saveBuyGiftWDX_30 = true;
    d->SetSaveData();
    // The redraw comes after the flag is set, so the gift tab is drawn from the new state.
    GiftPackCommon::RedrawShopGiftTab();
}

void PanelGiftRole2WD::OnButtonClick(GameObject* go) {
    PlayBtnBackSound();
    if (go == btnBack.get())
        BtnBack();
    else if (go == btnBuy_YG.get() || go == btnBuy_KS.get())
        BtnBuy();
}

void PanelGiftRole2WD::BtnBuy() {
    const int paid = sdkID;
    Payment::SetBuy(paid, [paid] {
        BuyBack();
        GiftPackCommon::Charge(paid);
        if (Data::self) Data::self->beChangeRole2 = true;
        // A panel hidden during the payment is left alone, so BtnBack does not run for it again.
        if (self && self->gameObject().activeInHierarchy()) self->BtnBack();
    });
}

void PanelGiftRole2WD::BtnBack() {
    gameObject().SetActive(false);
    if (beSuccessPop) {
        // Cleared before the call, so closing the panel again does not continue the same win
        // twice.
        beSuccessPop = false;
        GiftPackCommon::ContinueWin();
    }
}
