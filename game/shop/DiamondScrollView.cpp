/*
 * Fills the diamond cards from the payment catalogue and turns clicks into purchases or a video
 * request. Start draws each card from its pay point; OnClick matches the clicked object to a card
 * index or to the video button. BtnBuy then sends the pay point to the payment, directly or
 * through a confirming panel, with one callback that grants the diamonds. ShowVideoFree draws the
 * free offer and is handed to the ad control as a callback.
 */
#include "game/shop/DiamondScrollView.h"

#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "game/core/Data.h"
#include "game/core/SoundEffectMgr.h"
#include "game/services/ADControl.h"
#include "game/services/ChargeLog.h"
#include "game/services/Logment.h"
#include "game/services/Payment.h"
#include "game/services/TarvicManager.h"
#include "game/shop/GoldScrollView.h"
#include "game/shop/PanelGiftNoNormal.h"
#include "game/shop/PaymentData.h"
#include "game/ui/EventTriggerListener.h"

#include <algorithm>

using namespace eng;
using Kind = Constant::T_IitemType;

namespace {

void PlayClick() {
    if (SoundEffectMgr* sound = SoundEffectMgr::self) sound->SetPlayEffectAC(sound->E_Btn_Back);
}

} // namespace

void DiamondScrollView::DiamondBuyData::Register(TypeBuilder<DiamondBuyData>& t) {
    t.field("paymentID", &DiamondBuyData::paymentID);
}

void DiamondScrollView::ShowCompentTF::Register(TypeBuilder<ShowCompentTF>& t) {
    t.field("buyNumTF", &ShowCompentTF::buyNumTF)
        .field("getNumTF", &ShowCompentTF::getNumTF)
        .field("costNumTX", &ShowCompentTF::costNumTX);
}

void DiamondScrollView::Register(TypeBuilder<DiamondScrollView>& t) {
    t.field("btnBuyTF", &DiamondScrollView::btnBuyTF)
        .field("showTF", &DiamondScrollView::showTF)
        .field("diamondBuyDatas", &DiamondScrollView::diamondBuyDatas)
        .field("videoFree", &DiamondScrollView::videoFree)
        .field("btnVideo", &DiamondScrollView::btnVideo)
        .field("watchVideoReward", &DiamondScrollView::watchVideoReward)
        .field("watchVideoTime", &DiamondScrollView::watchVideoTime)
        .method("BtnBuy", &DiamondScrollView::BtnBuy)
        .method("OnClickToShowVideo", &DiamondScrollView::OnClickToShowVideo);
}

// The card buttons and the video button share one handler, which tells them apart by the object
// clicked.
void DiamondScrollView::Awake() {
    std::vector<GameObject*> buttons;
    for (const auto& b : btnBuyTF)
        buttons.push_back(b.get());
    buttons.push_back(btnVideo.get());
    for (GameObject* b : buttons)
        if (EventTriggerListener* l = EventTriggerListener::Get(b))
            l->onClick = BindLive(this, &DiamondScrollView::OnClick);
}

void DiamondScrollView::Start() {
    // Only cards that have both display parts and a pay point are filled: with four entries in
    // showTF and three in diamondBuyDatas, three are drawn.
    const size_t cards = std::min(showTF.size(), diamondBuyDatas.size());
    for (size_t i = 0; i < cards; ++i) {
        const int sdkId = diamondBuyDatas[i].paymentID;
        const PaymentItem* item = PaymentData::Find(sdkId);
        // A pay point the catalogue lacks is logged and its card shows 0 for amount and price; the
        // other cards are still drawn.
        if (!item) Log::Error("DiamondScrollView: pay point ", sdkId, " of card ", i, " is not in the catalogue");
        ShowCompentTF& tf = showTF[i];
        if (SpriteNumber* n = tf.buyNumTF.get()) n->setNumber(item ? item->nums : 0);
        if (Text* text = tf.getNumTF.get()) text->gameObject().SetActive(false);
        if (SpriteNumber* n = tf.costNumTX.get()) n->setNumber(item ? item->Price : 0.f);
    }
    ShowVideoFree();
}

// The offer is hidden without an ad control or a loaded ad, while its reward and times texts are
// written either way.
void DiamondScrollView::ShowVideoFree() {
    const ADControl* ad = ADControl::instance;
    if (GameObject* g = videoFree.get()) g->SetActive(ad && ad->HasAd(WatchVideoSite::商店钻石分页));
    if (SpriteNumber* n = watchVideoReward.get()) n->setNumber(kVideoDiamonds);
    if (Text* text = watchVideoTime.get())
        text->text = GoldScrollView::VideoTimesText(static_cast<int>(WatchVideoType::商店免费钻石));
}

void DiamondScrollView::OnClick(GameObject* go) {
    if (!go) return;
    if (go == btnVideo.get()) return OnClickToShowVideo();
    // The button's position in btnBuyTF is the card index that BtnBuy expects.
    for (size_t i = 0; i < btnBuyTF.size(); ++i)
        if (go == btnBuyTF[i].get()) return BtnBuy(static_cast<int>(i));
}

void DiamondScrollView::BtnBuy(int index) {
    PlayClick();
    // A button without an entry in diamondBuyDatas plays its click and buys nothing.
    if (index < 0 || static_cast<size_t>(index) >= diamondBuyDatas.size()) return;
    const int sdkId = diamondBuyDatas[static_cast<size_t>(index)].paymentID;
    // Captures only the pay point, not the view, so the diamonds are still granted if the shop tab
    // is gone when the payment succeeds. The item is looked up again at that moment.
    auto success = [sdkId] {
        const PaymentItem* item = PaymentData::Find(sdkId);
        if (Data* d = Data::self; d && item) {
            d->upateGameSaveData(Kind::Diamonds, item->nums);
            d->SetSaveData();
        }
        if (Logment::self) Logment::self->setCharge(ChargeLog(sdkId, 1));
    };
    // Both ways get the same callback, so the grant and the charge record do not depend on which
    // one is taken.
    if (TarvicManager::self && TarvicManager::self->beGetBWC)
        PanelGiftNoNormal::OpenPanel(sdkId, RoleType::T_Tank, 0, success);
    else
        Payment::SetBuy(sdkId, success);
}

void DiamondScrollView::OnClickToShowVideo() {
    PlayClick();
    if (ADControl* ad = ADControl::instance)
        ad->SetControlWatchVideo(WatchVideoType::商店免费钻石, WatchVideoSite::商店钻石分页, false,
                                 BindLive(this, &DiamondScrollView::ShowVideoFree), true);
}
