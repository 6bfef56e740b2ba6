/*
 * Fills the coin cards from goldBuyDatas and turns a click into a purchase or a free-coin video.
 * Awake gives the card buttons and the video button one click handler, which finds the card by
 * comparing objects; the position in btnBuyTF then selects the entry in goldBuyDatas, so both
 * lists must keep the same order. Money cards show numbers from the payment catalogue and are
 * granted in the payment's success callback, while other cards are charged and granted at once
 * through Data. The video block is refreshed in Start and again by the callback handed to
 * ADControl.
 */
#include "game/shop/GoldScrollView.h"

#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "game/core/Data.h"
#include "game/core/SoundEffectMgr.h"
#include "game/services/ADControl.h"
#include "game/services/ChargeLog.h"
#include "game/services/ConsumeLog.h"
#include "game/services/Logment.h"
#include "game/services/Payment.h"
#include "game/services/TarvicManager.h"
#include "game/shop/PanelGiftNoNormal.h"
#include "game/shop/PanelRMBTips.h"
#include "game/shop/PaymentData.h"
#include "game/ui/EventTriggerListener.h"

#include <algorithm>
#include <climits>
#include <cstdint>

using namespace eng;
using Kind = Constant::T_IitemType;

namespace {

void PlayClick() {
    if (SoundEffectMgr* sound = SoundEffectMgr::self) sound->SetPlayEffectAC(sound->E_Btn_Back);
}

} // namespace

void GoldScrollView::GoldBuyData::Register(TypeBuilder<GoldBuyData>& t) {
    t.field("buyNum", &GoldBuyData::buyNum)
        .field("getNum", &GoldBuyData::getNum)
        .field("costType", &GoldBuyData::costType)
        .field("sdkId", &GoldBuyData::sdkId)
        .field("costNum", &GoldBuyData::costNum);
}

void GoldScrollView::ShowCompentTF::Register(TypeBuilder<ShowCompentTF>& t) {
    t.field("buyNumTF", &ShowCompentTF::buyNumTF)
        .field("getNumTF", &ShowCompentTF::getNumTF)
        .field("costType", &ShowCompentTF::costType)
        .field("costNumSprite", &ShowCompentTF::costNumSprite)
        .field("costNumTX", &ShowCompentTF::costNumTX);
}

void GoldScrollView::Register(TypeBuilder<GoldScrollView>& t) {
    t.field("btnBuyTF", &GoldScrollView::btnBuyTF)
        .field("showTF", &GoldScrollView::showTF)
        .field("goldBuyDatas", &GoldScrollView::goldBuyDatas)
        .field("videoFree", &GoldScrollView::videoFree)
        .field("btnVideo", &GoldScrollView::btnVideo)
        .field("watchVideoReward", &GoldScrollView::watchVideoReward)
        .field("watchVideoTime", &GoldScrollView::watchVideoTime)
        .method("BtnBuy", &GoldScrollView::BtnBuy)
        .method("OnClickToShowVideo", &GoldScrollView::OnClickToShowVideo);
}

void GoldScrollView::Awake() {
    std::vector<GameObject*> buttons;
    for (const auto& b : btnBuyTF)
        buttons.push_back(b.get());
    buttons.push_back(btnVideo.get());
    for (GameObject* b : buttons)
        if (EventTriggerListener* l = EventTriggerListener::Get(b))
            l->onClick = BindLive(this, &GoldScrollView::OnClick);
}

void GoldScrollView::Start() {
    // The shorter list sets the bound, so a card with no data, or data with no widgets, is left as
    // it stands.
    const size_t cards = std::min(showTF.size(), goldBuyDatas.size());
    for (size_t i = 0; i < cards; ++i) {
        const GoldBuyData& data = goldBuyDatas[i];
        ShowCompentTF& tf = showTF[i];
        // The data's costType decides the branch; the widget's own costType is not read here. A
        // pay point that the catalogue lacks is logged and its card shows 0 for both coins and
        // price.
        if (data.costType == Kind::RMB) {
            const PaymentItem* item = PaymentData::Find(data.sdkId);
            if (!item) Log::Error("GoldScrollView: pay point ", data.sdkId, " of card ", i, " is not in the catalogue");
            if (SpriteNumber* n = tf.buyNumTF.get()) n->setNumber(item ? item->nums : 0);
            if (SpriteNumber* n = tf.costNumSprite.get()) n->setNumber(item ? item->Price : 0.f);
            continue;
        }
        if (SpriteNumber* n = tf.buyNumTF.get()) n->setNumber(data.buyNum);
        if (Text* text = tf.getNumTF.get()) {
            // With no bonus the whole text object is hidden. With getNum 500 it reads "额外赠送500金币".
            text->gameObject().SetActive(data.getNum != 0);
            if (data.getNum != 0) text->text = "额外赠送" + std::to_string(data.getNum) + "金币";
        }
        if (Text* text = tf.costNumTX.get()) text->text = std::to_string(data.costNum);
    }
    ShowVideoFree();
}

// The reading taken with true minus the one taken with false gives the views left: 5 and 2 give
// "今日剩余3次". A negative difference shows as 0, and so does an absent ADControl.
std::string GoldScrollView::VideoTimesText(int videoType) {
    int left = 0;
    if (const ADControl* ad = ADControl::instance) {
        const auto type = static_cast<WatchVideoType>(videoType);
        left = std::max(0, ad->GetWatchVideoShowTime(type, true) - ad->GetWatchVideoShowTime(type, false));
    }
    return "今日剩余" + std::to_string(left) + "次";
}

// The block is hidden when there is no ADControl or it has no ad for this site. The reward and the
// views left are written either way, so they are current once the block is shown again.
void GoldScrollView::ShowVideoFree() {
    const ADControl* ad = ADControl::instance;
    if (GameObject* g = videoFree.get()) g->SetActive(ad && ad->HasAd(WatchVideoSite::商店金币分页));
    if (SpriteNumber* n = watchVideoReward.get()) n->setNumber(kVideoCoins);
    if (Text* text = watchVideoTime.get()) text->text = VideoTimesText(static_cast<int>(WatchVideoType::商店免费金币));
}

void GoldScrollView::OnClick(GameObject* go) {
    if (!go) return;
    if (go == btnVideo.get()) return OnClickToShowVideo();
    for (size_t i = 0; i < btnBuyTF.size(); ++i)
        if (go == btnBuyTF[i].get()) return BtnBuy(static_cast<int>(i));
}

void GoldScrollView::BtnBuy(int index) {
    PlayClick();
    // The index can also come from outside OnClick, since BtnBuy is registered by name, so it is
    // checked before use.
    if (index < 0 || static_cast<size_t>(index) >= goldBuyDatas.size()) return;
    const GoldBuyData data = goldBuyDatas[static_cast<size_t>(index)];
    Data* d = Data::self;
    if (!d) return;
    if (data.costType == Kind::RMB) {
        const int sdkId = data.sdkId;
        // The callback captures the pay point by value and nothing of the view, so it still works
        // if the payment completes after the view is gone.
        auto success = [sdkId] {
            PaymentData::BuyPaymentItem(sdkId, 1);
            if (Logment::self) Logment::self->setCharge(ChargeLog(sdkId, 1));
        };
        // Both routes end in the same success callback, so the grant and the charge log do not
        // depend on which one was taken.
        if (TarvicManager::self && TarvicManager::self->beGetBWC)
            PanelGiftNoNormal::OpenPanel(sdkId, RoleType::T_Tank, 0, success);
        else
            Payment::SetBuy(sdkId, success);
        return;
    }
    const LogmentItemEnum item = index == 2 ? LogmentItemEnum::Item_Coins6000 : LogmentItemEnum::Item_Coins18000;
    // On a shortage nothing is deducted and the card is not granted. The panel's success callback
    // grants the shortage pack alone, so the player has to press the card again afterwards.
    if (!d->costMenoyEnough(data.costType, data.costNum)) {
        PanelRMBTips::OpenPanel(
            kShortagePayPoint, item, [] { PaymentData::BuyPaymentItem(kShortagePayPoint, 1); }, [] {});
        return;
    }
    if (Logment::self) {
        const CostTypeEnum cost = data.costType == Kind::Coins ? CostTypeEnum::Cost_Coins : CostTypeEnum::Cost_Diamond;
        Logment::self->setConsumeLog(ConsumeLog(item, cost, data.costNum, ItemTypeEnum::Item_Buy, 1));
    }
    // The price is taken after the check above has passed, and before the coins are added.
    d->upateGameSaveData(data.costType, -data.costNum);
    // The extra coins the card promises are paid with it.
    const int64_t coins = std::clamp<int64_t>(static_cast<int64_t>(data.buyNum) + data.getNum, 0, INT_MAX);
    // The sum was made in 64 bits and clamped, so two large values stop at INT_MAX instead of
    // wrapping, and a negative total pays 0. A card with buyNum 6000 and getNum 500 pays 6500.
    d->upateGameSaveData(Kind::Coins, static_cast<int>(coins));
}

// No coins are added here. ShowVideoFree is passed as the callback to bring the views left and the
// block's visibility up to date.
void GoldScrollView::OnClickToShowVideo() {
    PlayClick();
    if (ADControl* ad = ADControl::instance)
        ad->SetControlWatchVideo(WatchVideoType::商店免费金币, WatchVideoSite::商店金币分页, false,
                                 BindLive(this, &GoldScrollView::ShowVideoFree), true);
}
