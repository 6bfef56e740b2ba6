/*
 * Sells the one-time small pack through three pairs of buttons that share one buy and one back
 * handler. The payment callback goes through BuyBack, which grants the catalogue item unless
 * saveBuyGift_001 is set, then records the charge and hides the panel. BuyBack is static and needs
 * no panel, so it can also serve a grant that is not a purchase.
 */
#include "game/shop/PanelGiftRole2ZY_001.h"

#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "game/core/Data.h"
#include "game/services/Payment.h"
#include "game/shop/GiftPackCommon.h"
#include "game/shop/PaymentData.h"

using namespace eng;

PanelGiftRole2ZY_001* PanelGiftRole2ZY_001::self = nullptr;
int PanelGiftRole2ZY_001::buyBackCalls = 0;

void PanelGiftRole2ZY_001::Register(TypeBuilder<PanelGiftRole2ZY_001>& t) {
    t.base<PanelBase>()
        .field("btnBuy_YG", &PanelGiftRole2ZY_001::btnBuy_YG)
        .field("btnBuy_KS", &PanelGiftRole2ZY_001::btnBuy_KS)
        .field("btnBuy_YL", &PanelGiftRole2ZY_001::btnBuy_YL)
        .field("btnBack_YG", &PanelGiftRole2ZY_001::btnBack_YG)
        .field("btnBack_KS", &PanelGiftRole2ZY_001::btnBack_KS)
        .field("btnBack_YL", &PanelGiftRole2ZY_001::btnBack_YL)
        .method("BtnBack", &PanelGiftRole2ZY_001::BtnBack);
}

void PanelGiftRole2ZY_001::Awake() {
    self = this;
    AddEventListener({btnBuy_YG, btnBuy_KS, btnBuy_YL, btnBack_YG, btnBack_KS, btnBack_YL});
    SetControlPhoneBack();
}

void PanelGiftRole2ZY_001::OnDestroy() {
    if (self == this) self = nullptr;
}

bool PanelGiftRole2ZY_001::bePanelActive() {
    return IsShown(self);
}

void PanelGiftRole2ZY_001::OpenPanel() {
    PanelGiftRole2ZY_001* panel = FindPanel(self, panelName);
    if (!panel) {
        Log::Error("PanelGiftRole2ZY_001: no panel \"", panelName, "\" under the UI canvas; the pack is not offered");
        return;
    }
    panel->gameObject().SetActive(true);
}

void PanelGiftRole2ZY_001::BuyBack() {
    // Counted before the checks, so buyBackCalls includes calls that grant nothing.
    ++buyBackCalls;
    Data* d = Data::self;
    if (!d || d->saveBuyGift_001) return;
    PaymentData::BuyPaymentItem(PaymentData::SDKID_Pay001, 1);
    d->SetSaveData();
}

void PanelGiftRole2ZY_001::OnButtonClick(GameObject* go) {
    PlayBtnBackSound();
    if (go == btnBuy_YG.get() || go == btnBuy_KS.get() || go == btnBuy_YL.get())
        BtnBuy();
    else if (go == btnBack_YG.get() || go == btnBack_KS.get() || go == btnBack_YL.get())
        BtnBack();
}

void PanelGiftRole2ZY_001::BtnBuy() {
    // The lambda captures nothing: sdkID is a compile-time constant and BuyBack is static. Only
    // the closing step depends on the panel, which is why self is tested just there.
    Payment::SetBuy(sdkID, [] {
        BuyBack();
        GiftPackCommon::Charge(sdkID);
        if (self) self->BtnBack();
    });
}

void PanelGiftRole2ZY_001::BtnBack() {
    gameObject().SetActive(false);
}
