/*
 * Sells the lottery tickets a player lacks. AskForCost sorts an unpayable price by kind and sends
 * ticket kinds to OpenPanel, which stores the request and lets Draw work out shortage, price and
 * wording. Draw also decides the mode: beBuyRMB off means the currency in hand is enough, on means
 * a currency pack has to be bought for money first. BtnBuy follows that mode, and both roads end
 * in BuyTicket, which checks the balance again before it takes anything. The stored callback runs
 * after a completed ticket purchase and is dropped when the panel closes.
 */
#include "game/shop/PanelTicketTips.h"

#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "game/core/Data.h"
#include "game/core/ItemManager.h"
#include "game/services/ChargeLog.h"
#include "game/services/ConsumeLog.h"
#include "game/services/Logment.h"
#include "game/services/Payment.h"
#include "game/shop/PanelRMBTips.h"
#include "game/shop/PaymentData.h"
#include "game/ui/UiMgr.h"

#include <algorithm>
#include <climits>

using namespace eng;
using Kind = Constant::T_IitemType;

PanelTicketTips* PanelTicketTips::self = nullptr;

namespace {

std::string ItemName(LogmentItemEnum id) {
    const Item* item = ItemManager::GetInstance ? ItemManager::GetInstance->GetItem(id) : nullptr;
    return item ? item->name : std::string();
}

// An unknown item or a missing item manager counts as none held, so the full number needed would
// be priced.
int Held(LogmentItemEnum id) {
    const Item* item = ItemManager::GetInstance ? ItemManager::GetInstance->GetItem(id) : nullptr;
    return item ? item->Count : 0;
}

void SetIcon(const Ref<Image>& image, LogmentItemEnum id) {
    if (Image* im = image.get())
        if (Constant::self) UiMgr::SetSpriteCustom(im, AssetRef<Sprite>(Constant::self->GetItemIcon(id)));
}

} // namespace

void PanelTicketTips::Register(TypeBuilder<PanelTicketTips>& t) {
    t.base<PanelBase>()
        .field("tipWord", &PanelTicketTips::tipWord)
        .field("needTicketNum", &PanelTicketTips::needTicketNum)
        .field("needCostNum", &PanelTicketTips::needCostNum)
        .field("ticketImg", &PanelTicketTips::ticketImg)
        .field("costImg", &PanelTicketTips::costImg)
        .field("btnBack", &PanelTicketTips::btnBack)
        .field("btnBuy", &PanelTicketTips::btnBuy)
        .method("exitPanel", &PanelTicketTips::exitPanel);
}

void PanelTicketTips::Awake() {
    self = this;
    AddEventListener({btnBack, btnBuy});
    SetControlPhoneBack();
}

void PanelTicketTips::OnDestroy() {
    if (self == this) self = nullptr;
}

// Both outputs are written on every path, including the refusal, so callers may pass an
// uninitialised currency. Draw relies on OpenPanel having refused other items, since it ignores
// the result.
bool PanelTicketTips::TicketPrice(LogmentItemEnum ticket, LogmentItemEnum& currency, int& price) {
    switch (ticket) {
    case LogmentItemEnum::Item_Ticket_Normal:
        currency = LogmentItemEnum::Item_Coins;
        price = 1000;
        return true;
    case LogmentItemEnum::Item_Ticket_Special:
        currency = LogmentItemEnum::Item_Diamond;
        price = 5;
        return true;
    case LogmentItemEnum::Item_Ticket_Grand:
        currency = LogmentItemEnum::Item_Coins;
        price = 3000;
        return true;
    default:
        currency = LogmentItemEnum::Item_Coins;
        price = 0;
        return false;
    }
}

void PanelTicketTips::OpenPanel(int needTicket, LogmentItemEnum needTicketType, std::function<void()> callBack) {
    LogmentItemEnum currency;
    int price = 0;
    // Checked before the panel is touched, so a refused request leaves an open prompt and its
    // callback as they were.
    if (!TicketPrice(needTicketType, currency, price)) {
        // Only the three lottery tickets have a price here; anything else would be sold for nothing.
        Log::Error("PanelTicketTips: item ", static_cast<int>(needTicketType), " is not a lottery ticket; not offered");
        return;
    }
    PanelTicketTips* panel = FindPanel(self, panelName);
    if (!panel) {
        Log::Error("PanelTicketTips: no panel \"", panelName, "\" under the UI canvas; tickets are not offered");
        return;
    }
    // A new request replaces the previous one, callback included. The fields have to be in place
    // before Draw, which computes everything else from them.
    panel->needTicket = needTicket;
    panel->needTicketType = needTicketType;
    panel->callBack = std::move(callBack);
    panel->gameObject().SetActive(true);
    panel->Draw();
}

bool PanelTicketTips::bePanelActive() {
    return IsShown(self);
}

// Routes a price by its kind. onPaid is passed on for ticket kinds alone; on the coin and diamond
// road it is dropped and the success action just grants the pack.
void PanelTicketTips::AskForCost(Kind kind, int amount, std::function<void()> onPaid) {
    switch (kind) {
    case Kind::抽奖券_普通:
    case Kind::抽奖券_特殊:
    case Kind::抽奖券_大抽奖:
        OpenPanel(amount, Constant::GetItem_ItemEnum(kind), std::move(onPaid));
        return;
    case Kind::Coins:
    case Kind::Diamonds: {
        // The pack is sold and granted; the player then starts again with the currency in hand.
        const int sdkId = PanelRMBTips::GetSdkIdByShortage(kind);
        PanelRMBTips::OpenPanel(sdkId, Constant::GetItem_ItemEnum(kind),
                                [sdkId] { PaymentData::BuyPaymentItem(sdkId, 1); }, {});
        return;
    }
    default:
        Log::Error("PanelTicketTips: a lottery price of kind ", static_cast<int>(kind),
                   " cannot be paid and has no shortage prompt; nothing starts");
        return;
    }
}

// Recomputes the whole offer from the request and the current stock. It runs at opening and again
// from BuyTicket when the price cannot be met, so it must not depend on results of an earlier
// call.
void PanelTicketTips::Draw() {
    beBuyRMB = false;
    // Only the gap is sold: 10 needed with 7 held leaves 3, which for normal tickets costs 3 *
    // 1000 = 3000 coins. Holding enough gives 0, not a negative number.
    shortTicket = std::max(0, needTicket - Held(needTicketType));
    int price = 0;
    TicketPrice(needTicketType, needCostType, price);
    // The product is formed in 64 bits and capped at INT_MAX, because a large request could
    // overflow int and turn the price negative.
    needCost = static_cast<int>(std::min<long long>(INT_MAX, static_cast<long long>(shortTicket) * price));
    // The currency is short too, so the prompt switches to selling a pack of that same currency.
    // Without game state the check is skipped and the plain ticket offer stays.
    if (Data::self && !Data::self->costMenoyEnough(needCostType, needCost)) {
        beBuyRMB = true;
        chargeId =
            needCostType == LogmentItemEnum::Item_Coins ? PaymentData::SDKId_Coin_6 : PaymentData::SDKId_Diamond_12;
    }
    if (Text* t = needTicketNum.get()) t->text = std::to_string(needTicket);
    if (Text* t = needCostNum.get()) t->text = std::to_string(needCost);
    SetIcon(ticketImg, needTicketType);
    SetIcon(costImg, needCostType);
    if (Text* t = tipWord.get()) {
        if (beBuyRMB) {
            // A pack that is not found is shown with price 0 and amount 0 instead of being
            // dereferenced.
            const PaymentItem* pack = PaymentData::Find(chargeId);
            t->text = "抽奖券不足，" + ItemName(needCostType) + "不足，是否花费" +
                      PaymentData::PriceText(pack ? pack->Price : 0.f) + "元购买" +
                      std::to_string(pack ? pack->nums : 0) + ItemName(needCostType) + "？";
        } else {
            t->text = "抽奖券不足，是否花费" + std::to_string(needCost) + ItemName(needCostType) + "购买" +
                      std::to_string(shortTicket) + ItemName(needTicketType) + "？";
        }
    }
}

void PanelTicketTips::OnButtonClick(GameObject* go) {
    PlayBtnBackSound();
    if (!go) return;
    if (go == btnBuy.get())
        BtnBuy();
    else if (go == btnBack.get())
        BtnBack();
}

void PanelTicketTips::BtnBuy() {
    if (!beBuyRMB) {
        BuyTicket();
        return;
    }
    // Copied into a local so that the callback grants and records the pack that was paid for, even
    // if a later Draw has changed chargeId.
    const int paid = chargeId;
    Payment::SetBuy(paid, [paid] {
        // The pack is granted before BuyTicket runs, as that method checks the balance the pack
        // has just raised. The grant does not need the panel; the ticket purchase does.
        PaymentData::BuyPaymentItem(paid, 1);
        if (Logment::self) Logment::self->setCharge(ChargeLog(paid, 1));
        if (self) self->BuyTicket();
    });
}

// Exchanges the currency for the missing tickets. Either both changes are made and then saved, or
// the balance check fails and nothing is taken.
void PanelTicketTips::BuyTicket() {
    Data* data = Data::self;
    if (!data) return;
    if (!data->costMenoyEnough(needCostType, needCost)) {
        // The pack bought may still leave the price short: nothing is taken, the prompt asks again.
        Log::Warning("PanelTicketTips: ", needCost, " of item ", static_cast<int>(needCostType),
                     " cannot be paid; the tickets are not bought");
        // Suppose 9000 coins are needed and the pack brings the player to 8000: Draw finds the
        // price still unpayable, keeps beBuyRMB on and offers a pack again.
        Draw();
        return;
    }
    data->upateGameSaveData(needCostType, -needCost);
    data->upateGameSaveData(needTicketType, shortTicket);
    data->SetSaveData();
    if (Logment::self)
        Logment::self->setConsumeLog(ConsumeLog(
            needTicketType,
            needCostType == LogmentItemEnum::Item_Coins ? CostTypeEnum::Cost_Coins : CostTypeEnum::Cost_Diamond,
            needCost, ItemTypeEnum::Item_Buy, 1));
    // Taken out before exitPanel, which empties callBack. Running it after the panel is hidden
    // also lets the action open this prompt again without having it closed underneath.
    std::function<void()> action = std::move(callBack);
    exitPanel();
    if (action) action();
}

void PanelTicketTips::BtnBack() {
    exitPanel();
}

// Dropping the callback here means a declined request cannot run its action later.
void PanelTicketTips::exitPanel() {
    gameObject().SetActive(false);
    callBack = {};
}
