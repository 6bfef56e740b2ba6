/*
 * Lays the gift entries out over the shop's slots and sells them. ShowGift runs on each enable and
 * after a purchase; it asks ForSale about each pay point, places it from the front or the back and
 * notes in curSdkId what each slot holds. A click goes from OnClick to BtnBuy, which relies on
 * that record, so the slots and curSdkId must change together. The purchase then goes to the
 * pack's own panel or straight to the payment.
 */
#include "game/shop/GiftScrollView.h"

#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "game/core/Data.h"
#include "game/core/InitSet.h"
#include "game/core/SoundEffectMgr.h"
#include "game/services/ChargeLog.h"
#include "game/services/Logment.h"
#include "game/services/Payment.h"
#include "game/services/TarvicManager.h"
#include "game/shop/PanelGiftRole1CJ.h"
#include "game/shop/PanelGiftRole2WD.h"
#include "game/shop/PanelGiftRole2ZY_001.h"
#include "game/shop/PanelGiftSpecialGold.h"
#include "game/shop/PanelGiftYSQ.h"
#include "game/shop/PanelVip_Diamond.h"
#include "game/shop/PanelVip_Gold.h"
#include "game/shop/PanelVip_ZhiZun.h"
#include "game/shop/PaymentData.h"
#include "game/ui/EventTriggerListener.h"

using namespace eng;

namespace {

constexpr const char* kBirthdayChannel = "0002160";

// Gives null past the end, so the slot lists may differ in length and a missing part is skipped.
template <class T> T* At(const std::vector<Ref<T>>& list, size_t i) {
    return i < list.size() ? list[i].get() : nullptr;
}

void Show(GameObject* go, bool show) {
    if (go) go->SetActive(show);
}

} // namespace

void GiftScrollView::Register(TypeBuilder<GiftScrollView>& t) {
    t.field("showItemObj", &GiftScrollView::showItemObj)
        .field("itemImgs", &GiftScrollView::itemImgs)
        .field("btnBuyTF", &GiftScrollView::btnBuyTF)
        .field("alreadyBuyTF", &GiftScrollView::alreadyBuyTF)
        .field("priceNum", &GiftScrollView::priceNum)
        .field("itemImgSprs", &GiftScrollView::itemImgSprs)
        .field("specialpriceTF", &GiftScrollView::specialpriceTF)
        .field("specialPrice001TF", &GiftScrollView::specialPrice001TF)
        .method("ShowGift", &GiftScrollView::ShowGift)
        .method("BtnBuy", &GiftScrollView::BtnBuy);
}

void GiftScrollView::Awake() {
    // Read before ShowGift first moves the badge to a button; both badges are later placed at this
    // position.
    if (Transform* badge = specialpriceTF.get()) initPos = badge->localPosition();
    for (const auto& b : btnBuyTF)
        if (EventTriggerListener* l = EventTriggerListener::Get(b.get()))
            l->onClick = BindLive(this, &GiftScrollView::OnClick);
}

void GiftScrollView::OnEnable() {
    ShowGift();
}

// Without save data, the packs judged by a save flag here count as not bought.
bool GiftScrollView::ForSale(int sdkId) {
    const Data* d = Data::self;
    switch (sdkId) {
    case PaymentData::SDKId_Gift_CJHT_30:
        return !PanelGiftRole1CJ::CheckBuy();
    case PaymentData::SDKId_Gift_WDBS_30:
        return !PanelGiftRole2WD::CheckBuy();
    case PaymentData::SDKId_VIP1:
        return !(d && d->saveVip1);
    case PaymentData::SDKId_VIP2:
        return !(d && d->saveVip2);
    case PaymentData::SDKId_VIP3:
        return !(d && d->saveVip3);
    case PaymentData::SDKId_Gift_VSTLW_01:
        return !(d && d->saveBuyGiftVSTLW);
    case PaymentData::SDKID_Pay001:
        return !(d && d->saveBuyGift_001);
    case PaymentData::SDKId_Gift_HJRYJL_30:
        return !PanelGiftSpecialGold::CheckBuy();
    default:
        // Pay points without a case, such as the red packet SDKId_Gift_YSQ_20, never count as
        // bought and can be bought again.
        return true;
    }
}

// Visibility is separate from sale: an entry hidden here still takes up its slot. The birthday
// pack needs its own channel; SDKID_Pay001 needs beShowGift001 set and beDisappear001 not set.
// Without a TarvicManager both are hidden.
bool GiftScrollView::SlotShown(int sdkId) const {
    if (sdkId == PaymentData::SDKId_Gift_VSTLW_01) {
        TarvicManager* tarvic = TarvicManager::self;
        return tarvic && tarvic->getChannelID() == kBirthdayChannel;
    }
    if (sdkId == PaymentData::SDKID_Pay001) {
        const bool offSwitch = !(TarvicManager::self && TarvicManager::self->beShowGift001);
        const bool gone = InitSet::self && InitSet::self->beDisappear001;
        return !(offSwitch || gone);
    }
    return true;
}

void GiftScrollView::PlaceBadge(Transform* badge, bool show, size_t slot) {
    if (!badge) return;
    if (show)
        if (GameObject* btn = At(btnBuyTF, slot)) {
            // The badge moves to whichever button now sells its pack, and its local position is
            // set again under the new parent.
            badge->SetParent(&btn->transform(), false);
            badge->SetLocalPosition(initPos);
        }
    badge->gameObject().SetActive(show);
}

void GiftScrollView::ShowGift() {
    const size_t slots = showItemObj.size();
    for (const auto& slot : showItemObj)
        Show(slot.get(), true);
    // Pay point 0 marks a slot as empty; slots that get no entry keep it, and BtnBuy ignores them.
    curSdkId.assign(slots, {0, 0});
    if (slots == 0) return;
    const Data* d = Data::self;
    int front = 0;
    int back = static_cast<int>(slots) - 1;
    // Stops when the two ends cross, so entries beyond the number of slots are dropped.
    for (size_t e = 0; e < sdkIds.size() && front <= back; ++e) {
        const int sdkId = sdkIds[e];
        const bool forSale = ForSale(sdkId);
        // Entries for sale fill from the front in order, bought ones from the back in reverse.
        // With nine slots and only 4 and 26 bought, 3 goes to slot 0, 4 to slot 8, 25 to slot 1,
        // 26 to slot 7, and the rest fill slots 2 to 6.
        const size_t slot = static_cast<size_t>(forSale ? front++ : back--);
        // The picture is chosen by entry, not by slot, because the entry's slot changes with what
        // is bought.
        if (Image* img = At(itemImgs, slot); img && e < itemImgSprs.size()) img->sprite = itemImgSprs[e];
        Show(At(btnBuyTF, slot), forSale);
        Show(At(alreadyBuyTF, slot), !forSale);
        curSdkId[slot] = {sdkId, forSale ? 0 : 1};
        Show(At(showItemObj, slot), SlotShown(sdkId));
        if (!forSale) continue;
        const PaymentItem* item = PaymentData::Find(sdkId);
        if (!item) Log::Error("GiftScrollView: pay point ", sdkId, " is not in the catalogue (AllDatas/Items)");
        const float price = item ? item->Price : 0.f;
        // A pay point missing from the catalogue has price 0 and so also counts as cheap.
        const bool cheap = price < 1.f;
        bool badged = false;
        if (sdkId == PaymentData::SDKId_Gift_VSTLW_01 && cheap) {
            PlaceBadge(specialpriceTF.get(), true, slot);
            badged = true;
        } else if (sdkId == PaymentData::SDKID_Pay001 && cheap) {
            PlaceBadge(specialPrice001TF.get(), true, slot);
            badged = true;
        }
        if (SpriteNumber* n = At(priceNum, slot)) {
            // The badge stands in place of the number, so only one of them shows. The number is
            // switched on again for a slot that held a badged pack before.
            n->gameObject().SetActive(!badged);
            if (!badged) n->setNumber(price);
        }
    }
    // Bought entries leave the loop body before the badge code, so their badges have to be hidden
    // here.
    if (Transform* badge = specialpriceTF.get(); badge && d && d->saveBuyGiftVSTLW)
        badge->gameObject().SetActive(false);
    if (Transform* badge = specialPrice001TF.get(); badge && d && d->saveBuyGift_001)
        badge->gameObject().SetActive(false);
}

void GiftScrollView::OnClick(GameObject* go) {
    if (!go) return;
    for (size_t i = 0; i < btnBuyTF.size(); ++i)
        if (go == btnBuyTF[i].get()) return BtnBuy(static_cast<int>(i));
}

void GiftScrollView::BtnBuy(int slot) {
    if (SoundEffectMgr* sound = SoundEffectMgr::self) sound->SetPlayEffectAC(sound->E_Btn_Back);
    if (slot < 0 || static_cast<size_t>(slot) >= curSdkId.size()) return;
    const auto [sdkId, bought] = curSdkId[static_cast<size_t>(slot)];
    // Bought and empty slots are refused here, even if their button still gets a click.
    if (bought == 1 || sdkId == 0) return;
    const bool confirm =
        (TarvicManager::self && TarvicManager::self->beGetBWC) || (InitSet::self && InitSet::self->beTestGiftInShop);
    // With confirmation on, a pack that has a case opens its own panel and the payment below is
    // not started from here.
    if (confirm) {
        switch (sdkId) {
        case PaymentData::SDKId_Gift_CJHT_30:
            return PanelGiftRole1CJ::OpenPanel(false, false);
        case PaymentData::SDKId_Gift_WDBS_30:
            return PanelGiftRole2WD::OpenPanel(false);
        case PaymentData::SDKId_Gift_YSQ_20:
            return PanelGiftYSQ::OpenPanel(true);
        case PaymentData::SDKID_Pay001:
            return PanelGiftRole2ZY_001::OpenPanel();
        case PaymentData::SDKId_Gift_HJRYJL_30:
            return PanelGiftSpecialGold::OpenPanel(false);
        case PaymentData::SDKId_VIP1:
            return PanelVip_Gold::OpenPanel(false);
        case PaymentData::SDKId_VIP2:
            return PanelVip_Diamond::OpenPanel(false);
        case PaymentData::SDKId_VIP3:
            return PanelVip_ZhiZun::OpenPanel(false, false);
        default:
            break; // the birthday pack has no panel of its own here
        }
    }
    // The pay point is copied into the callback and the view is held by Ref: the pack is granted
    // and recorded even if the tab is gone, and only the redraw needs it alive.
    Payment::SetBuy(sdkId, [sdkId = sdkId, live = Ref<GiftScrollView>(this)] {
        PaymentData::BuyPaymentItem(sdkId, 1);
        if (GiftScrollView* view = live.get()) view->ShowGift();
        if (Logment::self) Logment::self->setCharge(ChargeLog(sdkId, 1));
    });
}
