/*
 * Asks the player to confirm one purchase and hands it to Payment. OpenPanel records the request,
 * copies it into the panel's fields and shows the panel; ShowDetials then picks the picture and
 * the sentence from sdkID, and BtnBuy starts the payment with the stored callback. The fields hold
 * just the latest request, so opening again replaces the one on screen.
 */
#include "game/shop/PanelGiftNoNormal.h"

#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "game/services/Payment.h"
#include "game/shop/PaymentData.h"

using namespace eng;

PanelGiftNoNormal* PanelGiftNoNormal::self = nullptr;
std::vector<PanelGiftNoNormal::Opening> PanelGiftNoNormal::openings;

void PanelGiftNoNormal::Register(TypeBuilder<PanelGiftNoNormal>& t) {
    t.base<PanelBase>()
        .field("btnBuyObj", &PanelGiftNoNormal::btnBuyObj)
        .field("btnBackObj", &PanelGiftNoNormal::btnBackObj)
        .field("buyText", &PanelGiftNoNormal::buyText)
        .field("giftItemShows", &PanelGiftNoNormal::giftItemShows)
        .method("BtnBack", &PanelGiftNoNormal::BtnBack);
}

void PanelGiftNoNormal::Awake() {
    self = this;
    canClick = true;
    AddEventListener({btnBuyObj, btnBackObj});
    SetControlPhoneBack();
}

void PanelGiftNoNormal::OnDestroy() {
    if (self == this) self = nullptr;
}

bool PanelGiftNoNormal::bePanelActive() {
    return IsShown(self);
}

void PanelGiftNoNormal::OpenPanel(int sdkId, RoleType roleType, int roleI, std::function<void()> successAction) {
    // With 32 requests kept, the next one drops the oldest. Recording comes before the panel
    // lookup, so a request that finds no panel is kept too, and the callback is copied here
    // because the parameter is moved away below.
    if (openings.size() >= kKeptOpenings) openings.erase(openings.begin());
    openings.push_back({sdkId, roleType, roleI, successAction});
    PanelGiftNoNormal* panel = FindPanel(self, panelName);
    if (!panel) {
        Log::Error("PanelGiftNoNormal: no panel \"", panelName, "\" under the UI canvas; pay point ", sdkId,
                   " is not offered");
        return;
    }
    panel->sdkID = sdkId;
    panel->roleType = roleType;
    panel->roleI = roleI;
    panel->successAction = std::move(successAction);
    panel->gameObject().SetActive(true);
    panel->ShowDetials();
}

std::string PanelGiftNoNormal::BuyText(int sdkId) {
    const PaymentItem* item = PaymentData::Find(sdkId);
    const std::string price = PaymentData::PriceText(item ? item->Price : 0.f);
    const std::string head = "点击即为确认花费" + price + "元购买";
    // The cast comes before the addition, so the sum is made as long long: 60 and 6 give 66. A pay
    // point without an item counts as 0.
    const long long amount = item ? static_cast<long long>(item->nums) + item->ex_nums : 0;
    switch (sdkId) {
    case PaymentData::SDKId_MaxLevel:
        return head + "一键满级";
    case PaymentData::SDKId_Coin_6:
    case PaymentData::SDKId_Coin_18:
        return head + std::to_string(amount) + "金币";
    case PaymentData::SDKId_Diamond_6:
    case PaymentData::SDKId_Diamond_12:
    case PaymentData::SDKId_Diamond_20:
    case PaymentData::SDKId_Diamond_2:
        return head + std::to_string(amount) + "钻石";
    case PaymentData::SDKID_Pay001:
        return "点击即为确认花费0.01元购买5钻石，5000金币";
    default:
        return {};
    }
}

void PanelGiftNoNormal::ShowDetials() {
    for (const GiftIndex& entry : giftItemShows) {
        // Each picture is hidden before its id is compared, which clears the one left by an
        // earlier request. Two entries must not share an object, or a later entry that does not
        // match hides it again.
        GameObject* item = entry.giftItem.get();
        if (item) item->SetActive(false);
        if (static_cast<int>(entry.sdkId) != sdkID) continue;
        if (item) item->SetActive(true);
        const std::string text = BuyText(sdkID);
        if (!text.empty())
            if (Text* t = buyText.get()) t->text = text;
    }
}

void PanelGiftNoNormal::OnButtonClick(GameObject* go) {
    PlayBtnBackSound();
    if (go == btnBuyObj.get())
        BtnBuy();
    else if (go == btnBackObj.get())
        BtnBack();
}

void PanelGiftNoNormal::BtnBuy() {
    // The lambda holds its own copy of the callback, so reopening the panel for another pack
    // before the payment ends does not swap it. Hiding comes first, which lets the callback open
    // the panel again.
    Payment::SetBuy(sdkID, [success = successAction] {
        if (self) self->gameObject().SetActive(false);
        if (success) success();
    });
}

void PanelGiftNoNormal::BtnBack() {
    gameObject().SetActive(false);
}
