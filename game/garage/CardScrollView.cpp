/*
 * Sells the cards listed in shopCardItemList. Entry i of the offers, count texts, buy buttons and
 * price texts belongs together, so the position of the clicked button selects the offer. BtnBuy
 * checks the price and then either calls BuyItem, which takes the cost, logs it, adds the cards
 * and redraws the page, or opens a tip panel for the currency that is short.
 */
#include "game/garage/CardScrollView.h"

#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/ui/Text.h"
#include "game/core/Data.h"
#include "game/core/ItemManager.h"
#include "game/core/SoundEffectMgr.h"
#include "game/services/ConsumeLog.h"
#include "game/services/Logment.h"
#include "game/shop/PanelRMBTips.h"
#include "game/shop/PaymentData.h"
#include "game/ui/EventTriggerListener.h"

using namespace eng;

void CardScrollView::Register(TypeBuilder<CardScrollView>& t) {
    t.field("shopCardItemList", &CardScrollView::shopCardItemList)
        .field("shopCardNums", &CardScrollView::shopCardNums)
        .field("shopCardBuy", &CardScrollView::shopCardBuy)
        .field("shopCardBuyCost", &CardScrollView::shopCardBuyCost);
}

void CardScrollView::Awake() {
    for (const auto& btn : shopCardBuy)
        if (GameObject* b = btn.get())
            if (EventTriggerListener* l = EventTriggerListener::Get(b))
                l->onClick = BindLive(this, &CardScrollView::OnButtonClick);
}

void CardScrollView::OnEnable() {
    ShowDetials();
}

void CardScrollView::ShowDetials() {
    ItemManager* items = ItemManager::GetInstance;
    // The text lists may be shorter than the offers or have unset entries; those texts are skipped
    // and the rest are still written.
    for (size_t i = 0; i < shopCardItemList.size(); ++i) {
        const ShopCardItem& offer = shopCardItemList[i];
        const Item* item = items ? items->GetItem(offer.cardItem) : nullptr;
        if (i < shopCardNums.size())
            if (Text* t = shopCardNums[i].get()) t->text = "拥有" + std::to_string(item ? item->Count : 0) + "个";
        if (i < shopCardBuyCost.size())
            if (Text* t = shopCardBuyCost[i].get()) t->text = std::to_string(offer.costNum);
    }
}

void CardScrollView::OnButtonClick(GameObject* go) {
    if (SoundEffectMgr* s = SoundEffectMgr::self) s->SetPlayEffectAC(s->E_Btn_Back);
    for (size_t i = 0; i < shopCardBuy.size(); ++i)
        if (go && shopCardBuy[i].get() == go) {
            BtnBuy(static_cast<int>(i));
            return;
        }
}

void CardScrollView::BtnBuy(int index) {
    if (index < 0 || index >= static_cast<int>(shopCardItemList.size())) {
        Log::Error("CardScrollView: no offer ", index);
        return;
    }
    const ShopCardItem& offer = shopCardItemList[index];
    Data* d = Data::self;
    if (!d) return;
    if (d->costMenoyEnough(offer.costType, offer.costNum)) {
        BuyItem(index);
        return;
    }
    // The pack of the currency that is short: coins cannot make a diamond price affordable.
    const int pack = PanelRMBTips::GetSdkIdByShortage(offer.costType);
    // Nothing is bought on this path: the callback only starts the payment for the pack, and the
    // card needs another press of its button. The pack is captured by value, as the callback may
    // run after this method has returned.
    PanelRMBTips::OpenPanel(
        pack, static_cast<LogmentItemEnum>(offer.cardItem), [pack] { PaymentData::BuyPaymentItem(pack, 1); }, [] {});
}

void CardScrollView::BuyItem(int index) {
    if (index < 0 || index >= static_cast<int>(shopCardItemList.size())) return;
    // A copy, so the offer stays the same through the calls below, whatever happens to the list.
    const ShopCardItem offer = shopCardItemList[index];
    Data* d = Data::self;
    ItemManager* items = ItemManager::GetInstance;
    // Both are checked before the price is taken, so a missing inventory cannot cost the player
    // money without giving cards.
    if (!d || !items) {
        Log::Error("CardScrollView: no ", d ? "item inventory" : "Data", "; nothing is bought");
        return;
    }
    // The price goes in as a negative change, so a cost of 200 is passed as -200. The balance is
    // not checked here; BtnBuy does that first.
    d->upateGameSaveData(offer.costType, -offer.costNum);
    if (Logment::self)
        Logment::self->setConsumeLog(ConsumeLog(
            static_cast<LogmentItemEnum>(offer.cardItem),
            offer.costType == Constant::T_IitemType::Diamonds ? CostTypeEnum::Cost_Diamond : CostTypeEnum::Cost_Coins,
            offer.costNum, ItemTypeEnum::Item_Buy, 1));
    items->AddItem(offer.cardItem, offer.getNum);
    // Redrawn after the cards are added, so the held count includes them.
    ShowDetials();
}
