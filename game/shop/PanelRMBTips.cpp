/*
 * Asks whether to buy a pack with real money when a currency runs short, and carries the answer to
 * payment. OpenPanel records the request and then takes one of three routes: the gift
 * confirmation, the store directly, or this panel. On the last route the request is kept in the
 * panel's fields, showWord displays it, and the buttons buy, offer a video or decline. Store
 * purchases end in BuyBack, which closes the panel, logs the charge and then runs the caller's
 * success action.
 */
#include "game/shop/PanelRMBTips.h"

#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "game/services/ADControl.h"
#include "game/services/ChargeLog.h"
#include "game/services/Logment.h"
#include "game/services/Payment.h"
#include "game/services/TarvicManager.h"
#include "game/shop/PanelGameShop.h"
#include "game/shop/PanelGiftNoNormal.h"
#include "game/shop/PaymentData.h"
#include "game/ui/PanelShowTips.h"
#include "game/ui/UiMgr.h"

using namespace eng;
using Kind = Constant::T_IitemType;

PanelRMBTips* PanelRMBTips::self = nullptr;
std::vector<PanelRMBTips::Opening> PanelRMBTips::openings;

namespace {

void Show(const Ref<GameObject>& go, bool show) {
    if (GameObject* g = go.get()) g->SetActive(show);
}

// Logs one unit of the pay point; nothing is sent while Logment has no instance.
void SendCharge(int sdkId, LogmentItemEnum item) {
    if (Logment::self) Logment::self->setCharge(ChargeLog(sdkId, 1, item));
}

// The currency a pay point buys; other pay points leave `current` as it was.
Kind PackCurrency(int sdkId, Kind current) {
    switch (sdkId) {
    case PaymentData::SDKId_Coin_6:
    case PaymentData::SDKId_Coin_18:
        return Kind::Coins;
    case PaymentData::SDKId_Diamond_6:
    case PaymentData::SDKId_Diamond_12:
    case PaymentData::SDKId_Diamond_20:
    case PaymentData::SDKId_Diamond_2:
        return Kind::Diamonds;
    default:
        return current;
    }
}

} // namespace

void PanelRMBTips::Register(TypeBuilder<PanelRMBTips>& t) {
    t.base<PanelBase>()
        .field("promptText", &PanelRMBTips::promptText)
        .field("btnBack", &PanelRMBTips::btnBack)
        .field("btnBack1", &PanelRMBTips::btnBack1)
        .field("btnBuy", &PanelRMBTips::btnBuy)
        .field("btnVideoCoin", &PanelRMBTips::btnVideoCoin)
        .field("btnVideoDiamond", &PanelRMBTips::btnVideoDiamond)
        .field("nomalBtnControl", &PanelRMBTips::nomalBtnControl)
        .field("videoBtnControl", &PanelRMBTips::videoBtnControl)
        .method("OnClickToShowVideoByCoin", &PanelRMBTips::OnClickToShowVideoByCoin)
        .method("OnClickToShowVideoByDiamond", &PanelRMBTips::OnClickToShowVideoByDiamond)
        .method("BtnBack", &PanelRMBTips::BtnBack);
}

void PanelRMBTips::Awake() {
    self = this;
    AddEventListener({btnBack, btnBack1, btnBuy, btnVideoCoin, btnVideoDiamond});
    SetControlPhoneBack();
}

void PanelRMBTips::OnDestroy() {
    if (self == this) self = nullptr;
}

// Picks the pack to offer for a missing currency. Diamonds map to the 12 pack; coins map to the 18
// pack when ShowBigGold is set and to the 6 pack otherwise, including when there is no
// TarvicManager. Any other kind yields 1.
int PanelRMBTips::GetSdkIdByShortage(Kind missing) {
    if (missing == Kind::Diamonds) return PaymentData::SDKId_Diamond_12;
    if (missing == Kind::Coins)
        return TarvicManager::self && TarvicManager::self->ShowBigGold ? PaymentData::SDKId_Coin_18
                                                                       : PaymentData::SDKId_Coin_6;
    return 1;
}

bool PanelRMBTips::bePanelActive() {
    return IsShown(self);
}

// The routes are tested in order, so beGetBWC wins over bePopTwice. Without a TarvicManager
// neither early route applies and this panel asks. failAction is stored just on the panel route,
// where BtnBack runs it.
void PanelRMBTips::OpenPanel(int sdkId, LogmentItemEnum itemEnum, std::function<void()> successAction,
                             std::function<void()> failAction) {
    // Drops the oldest entry before adding one, so the list stays within kKeptOpenings. Recording
    // comes before the routes split, so a request that never shows this panel is kept too.
    if (openings.size() >= kKeptOpenings) openings.erase(openings.begin());
    openings.push_back({sdkId, itemEnum, successAction, failAction});
    TarvicManager* tarvic = TarvicManager::self;
    if (tarvic && tarvic->beGetBWC) {
        // The confirmation asks instead; declining it runs nothing.
        PanelGiftNoNormal::OpenPanel(sdkId, RoleType::T_Tank, 0, [sdkId, itemEnum, successAction] {
            if (successAction) successAction();
            SendCharge(sdkId, itemEnum);
        });
        return;
    }
    if (tarvic && !tarvic->bePopTwice) {
        // One question is enough on this channel: the store asks it. The panel is not needed (nor woken) for it.
        Payment::SetBuy(sdkId, [sdkId, itemEnum, successAction] { BuyBack(sdkId, itemEnum, successAction); });
        return;
    }
    PanelRMBTips* panel = FindPanel(self, panelName);
    if (!panel) {
        Log::Error("PanelRMBTips: no panel \"", panelName, "\" under the UI canvas; pay point ", sdkId,
                   " is not offered");
        return;
    }
    panel->sdkId = sdkId;
    panel->itemEnum = itemEnum;
    // For a pay point that names no currency, the panel keeps the currency of its previous
    // request, and with it that wording and video button.
    panel->buyObjType = PackCurrency(sdkId, panel->buyObjType);
    panel->costType = Kind::RMB;
    const PaymentItem* item = PaymentData::Find(sdkId);
    if (!item) Log::Error("PanelRMBTips: pay point ", sdkId, " is not in the catalogue (AllDatas/Items)");
    // An unknown pay point is logged but still shown, with price 0 and amount 0.
    panel->costNums = item ? item->Price : 0.f;
    panel->buyNums = item ? item->nums : 0;
    // Moving is fine here: openings already holds its own copies, and the early routes have
    // returned.
    panel->successAction = std::move(successAction);
    panel->failAction = std::move(failAction);
    if (UiMgr::self)
        if (PanelShowTips* tips = UiMgr::self->panelShowTips.get()) tips->HideAll();
    panel->gameObject().SetActive(true);
    // Must follow the field assignments above, since the question and the buttons are built from
    // them.
    panel->showWord();
}

// Any currency other than coins is worded as diamonds. With coins and an amount of 600 the text
// ends in 购买600金币, after the price and the name of the money.
std::string PanelRMBTips::QuestionText(Kind buyObjType, float price, int amount) {
    const bool coins = buyObjType == Kind::Coins;
    return std::string(coins ? "您的金币不足，\n是否花费" : "您的钻石不足，\n是否花费") +
           PaymentData::PriceText(price) + Constant::getObjStr(Kind::RMB) + "购买" + std::to_string(amount) +
           (coins ? "金币" : "钻石");
}

void PanelRMBTips::showWord() {
    if (Text* text = promptText.get()) text->text = QuestionText(buyObjType, costNums, buyNums);
    const bool coins = buyObjType == Kind::Coins;
    Show(btnVideoCoin, coins);
    Show(btnVideoDiamond, !coins);
    const WatchVideoSite site = coins ? WatchVideoSite::缺少金币弹窗 : WatchVideoSite::缺少钻石弹窗;
    // The ad site follows the missing currency, and the answer swaps two button groups: one with
    // the video offer when an ad is ready, the plain one otherwise. No ADControl means the plain
    // group.
    const bool video = ADControl::instance && ADControl::instance->HasAd(site);
    Show(videoBtnControl, video);
    Show(nomalBtnControl, !video);
}

void PanelRMBTips::OnButtonClick(GameObject* go) {
    PlayBtnBackSound();
    if (go == btnBuy.get())
        BtnBuy();
    else if (go == btnBack.get() || go == btnBack1.get())
        BtnBack();
    else if (go == btnVideoCoin.get())
        OnClickToShowVideoByCoin();
    else if (go == btnVideoDiamond.get())
        OnClickToShowVideoByDiamond();
}

// On the 联通 channel the purchase is left to the shop, opened at page 1 for diamonds and page 0
// otherwise, and neither stored action runs. Elsewhere the store is asked and the panel stays open
// until BuyBack.
void PanelRMBTips::BtnBuy() {
    if (TarvicManager::GetChannelID() == ChannelID::联通) {
        const bool diamonds = buyObjType == Kind::Diamonds;
        exitPanel();
        PanelGameShop::OpenPanel();
        PanelGameShop::ShowViewIndex(diamonds ? 1 : 0);
        return;
    }
    // The request is captured by value: a new OpenPanel may overwrite the fields, or the panel may
    // be destroyed, before the payment reports back.
    Payment::SetBuy(sdkId, [paid = sdkId, item = itemEnum, success = successAction] { BuyBack(paid, item, success); });
}

// Static, so it works with no panel alive, as on the route that goes straight to the store. The
// panel is closed before success runs, so that a request opened by that action is not hidden
// again.
void PanelRMBTips::BuyBack(int paidSdkId, LogmentItemEnum paidItem, std::function<void()> success) {
    if (self) self->exitPanel();
    SendCharge(paidSdkId, paidItem);
    if (success) success();
}

void PanelRMBTips::BtnBack() {
    // Closing first matters for the same reason as in BuyBack: the fail action may show this panel
    // again.
    exitPanel();
    // A copy: the action may open a new request, which replaces the stored one.
    if (auto fail = failAction) fail();
}

void PanelRMBTips::exitPanel() {
    gameObject().SetActive(false);
}

// Passes an empty callback and leaves the panel open; the video type alone tells ADControl what
// was watched for.
void PanelRMBTips::OnClickToShowVideoByCoin() {
    if (ADControl* ad = ADControl::instance)
        ad->SetControlWatchVideo(WatchVideoType::免费金币, WatchVideoSite::缺少金币弹窗, false, {}, true);
}

void PanelRMBTips::OnClickToShowVideoByDiamond() {
    if (ADControl* ad = ADControl::instance)
        ad->SetControlWatchVideo(WatchVideoType::免费钻石, WatchVideoSite::缺少钻石弹窗, false, {}, true);
}
