/*
 * Shows a gift panel whose items pop in one by one, then either sells the pack or gives it for a
 * video. OpenPanel sets beBuy, fills the pictures and starts Intro, which launches one Pop per
 * item and at the end shows the buttons and sets canClick. BtnBuy then splits: the paid way goes
 * through Payment to BuyBack, the free way through TakeFree to FreeTaken. beBuy chooses the list,
 * the buttons and the way, so it has to be set before anything else runs.
 */
#include "game/shop/PanelGiftYSQ.h"

#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/Waits.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/core/Constant.h"
#include "game/core/Data.h"
#include "game/core/SoundEffectMgr.h"
#include "game/garage/GameItemData.h"
#include "game/garage/PanelSelectChapter.h"
#include "game/garage/PanelVideoGet.h"
#include "game/services/ADControl.h"
#include "game/services/Payment.h"
#include "game/services/WatchVideoSite.h"
#include "game/shop/GiftPackCommon.h"
#include "game/shop/PaymentData.h"

#include <algorithm>
#include <cstdint>

using namespace eng;
using Kind = Constant::T_IitemType;

PanelGiftYSQ* PanelGiftYSQ::self = nullptr;
int PanelGiftYSQ::buyBackCalls = 0;
std::vector<bool> PanelGiftYSQ::openCalls;

namespace {

constexpr size_t kKeptOpenings = 32;
constexpr float kPopStep = 0.2f;

// Returns null for an index past the list, an empty reference or a missing component, so callers
// need just one test.
template <class T> T* Part(const std::vector<Ref<GameObject>>& list, size_t i) {
    GameObject* g = i < list.size() ? list[i].get() : nullptr;
    return g ? g->GetComponent<T>() : nullptr;
}

} // namespace

void PanelGiftYSQ::Register(TypeBuilder<PanelGiftYSQ>& t) {
    t.base<PanelBase>()
        .field("freeGetData", &PanelGiftYSQ::freeGetData)
        .field("paymentData", &PanelGiftYSQ::paymentData)
        .field("sdkID", &PanelGiftYSQ::sdkID)
        .field("priceNum", &PanelGiftYSQ::priceNum)
        .field("priceNum_KS", &PanelGiftYSQ::priceNum_KS)
        .field("btnBack", &PanelGiftYSQ::btnBack)
        .field("btnBuy", &PanelGiftYSQ::btnBuy)
        .field("btnGet", &PanelGiftYSQ::btnGet)
        .field("itemsParentTF", &PanelGiftYSQ::itemsParentTF)
        .field("itemsTF", &PanelGiftYSQ::itemsTF)
        .field("itemImgs", &PanelGiftYSQ::itemImgs)
        .field("itemNums", &PanelGiftYSQ::itemNums)
        .field("itemPartical", &PanelGiftYSQ::itemPartical)
        .method("BtnBack", &PanelGiftYSQ::BtnBack);
}

void PanelGiftYSQ::Awake() {
    self = this;
    AddEventListener({btnBack, btnBuy, btnGet});
    SetControlPhoneBack();
}

void PanelGiftYSQ::OnDestroy() {
    if (self == this) self = nullptr;
}

bool PanelGiftYSQ::bePanelActive() {
    return IsShown(self);
}

void PanelGiftYSQ::OpenPanel(bool buy) {
    if (openCalls.size() >= kKeptOpenings) openCalls.erase(openCalls.begin());
    openCalls.push_back(buy);
    PanelGiftYSQ* panel = FindPanel(self, panelName);
    if (!panel) {
        Log::Error("PanelGiftYSQ: no panel \"", panelName, "\" under the UI canvas; the red packet is not offered");
        return;
    }
    panel->beBuy = buy;
    panel->gameObject().SetActive(true);
    // Presses are ignored until Intro has finished, so nothing can be bought or closed halfway
    // through the show.
    panel->canClick = false;
    GiftPackCommon::Show(panel->itemsParentTF, false);
    GiftPackCommon::Show(panel->btnBack, false);
    GiftPackCommon::Show(panel->btnBuy, false);
    GiftPackCommon::Show(panel->btnGet, false);
    panel->ShowDetails();
    // A reopened panel may still have routines from the last opening. Left running, they would
    // show the buttons and set canClick in the middle of the new intro.
    panel->StopAllRoutines();
    panel->StartRoutine(panel->Intro());
}

void PanelGiftYSQ::ShowDetails() {
    const float price = PaymentData::GetPrice(sdkID);
    GiftPackCommon::SetPrice(priceNum, price);
    GiftPackCommon::SetPrice(priceNum_KS, price);
    const std::vector<GameItem>& list = List();
    // The picture and count lists may be shorter than the item list; items beyond them are just
    // not drawn.
    for (size_t i = 0; i < list.size(); ++i) {
        if (Image* img = Part<Image>(itemImgs, i); img && Constant::self)
            img->sprite = AssetRef<Sprite>(Constant::self->GetItemIcon(list[i].itemType));
        if (i < itemNums.size()) GiftPackCommon::SetText(itemNums[i], "x" + std::to_string(list[i].itemNum));
    }
}

Routine PanelGiftYSQ::Intro() {
    co_await WaitSeconds{0.1f};
    GiftPackCommon::Show(itemsParentTF, true);
    const size_t count = List().size();
    // Counts the pops launched, and so sets both the delay of the next pop and the wait before the
    // buttons.
    size_t started = 0;
    for (size_t i = 0; i < itemsTF.size(); ++i) {
        GameObject* slot = itemsTF[i].get();
        // Slots without an item are hidden: with four slots and three items, the slot at index 3
        // goes off.
        if (i >= count) {
            if (slot) slot->SetActive(false);
            continue;
        }
        if (slot) {
            slot->SetActive(true);
            // Shrunk at once, since a later slot would otherwise stand at full size until its turn
            // comes.
            slot->transform().SetLocalScale(Vector3(0.01f, 0.01f, 0.01f));
        }
        if (i < itemPartical.size()) GiftPackCommon::Show(itemPartical[i], false);
        // The delays grow by 0.2 s: three items start at 0, 0.2 and 0.4 s.
        StartRoutine(Pop(i, kPopStep * static_cast<float>(started)));
        ++started;
    }
    // With three items the wait is 0.6 s. The last pop starts at 0.4 s and takes 0.35 s, so the
    // buttons appear while it is still settling.
    co_await WaitSeconds{kPopStep * static_cast<float>(started)};
    if (beBuy) {
        GiftPackCommon::Show(btnBack, true);
        GiftPackCommon::Show(btnBuy, true);
        GiftPackCommon::Show(btnGet, false);
    } else {
        GiftPackCommon::Show(btnGet, true);
        GiftPackCommon::Show(btnBuy, false);
        // The free form can be left only once HasCoerceVideoToYSQ is true, and FreeTaken is what
        // sets it here. Until then only the get button is shown.
        GiftPackCommon::Show(btnBack, ADControl::HasCoerceVideoToYSQ());
    }
    canClick = true;
}

Routine PanelGiftYSQ::Pop(size_t slot, float delay) {
    if (delay > 0.f) co_await WaitSeconds{delay};
    if (SoundEffectMgr* sound = SoundEffectMgr::self) sound->SetPlayEffectAC(sound->E_Luckey_Get);
    if (slot < itemPartical.size()) GiftPackCommon::Show(itemPartical[slot], true);
    GameObject* g = slot < itemsTF.size() ? itemsTF[slot].get() : nullptr;
    if (!g) co_return;
    // The slot can be destroyed during a wait, so it is held by reference and fetched again before
    // each step.
    Ref<Transform> tf(&g->transform());
    // Each pair is a target scale and its seconds: the item overshoots to 1.2, dips to 0.9 and
    // settles at 1, in 0.35 s altogether.
    const std::pair<float, float> steps[] = {{1.2f, 0.2f}, {0.9f, 0.1f}, {1.f, 0.05f}};
    for (const auto& [scale, seconds] : steps) {
        Transform* t = tf.get();
        if (!t) co_return;
        Tweens::Scale(*t, scale, seconds);
        co_await WaitSeconds{seconds};
    }
}

void PanelGiftYSQ::OnButtonClick(GameObject* go) {
    if (!canClick) return;
    PlayBtnBackSound();
    if (go == btnBuy.get() || go == btnGet.get())
        BtnBuy();
    else if (go == btnBack.get())
        BtnBack();
}

void PanelGiftYSQ::BtnBuy() {
    if (!beBuy) {
        TakeFree();
        return;
    }
    // Copied so that the callback can book the charge even when the panel no longer exists.
    const int paid = sdkID;
    Payment::SetBuy(paid, [paid] {
        BuyBack();
        if (self) self->BtnBack();
        GiftPackCommon::Charge(paid);
    });
}

void PanelGiftYSQ::BuyBack() {
    ++buyBackCalls;
    Data* d = Data::self;
    if (!d) return;
    // paymentData only fills the display, while the amounts granted are fixed here. A change to
    // one needs the same change in the other.
    d->saveBuyGiftYSQ_20 = true;
    d->upateGameSaveData(Kind::Coins, 20000);
    d->upateGameSaveData(Kind::Diamonds, 300);
    d->upateGameSaveData(Kind::Debris_Role1_4_ZDC, 50);
    d->upateGameSaveData(Kind::Debris_Role2_4_WLJ, 50);
    d->SetSaveData();
}

void PanelGiftYSQ::TakeFree() {
    ADControl* ad = ADControl::instance;
    if (!ad) return;
    // The guide site is used only while the flag is still false and that site has an ad; otherwise
    // the ordinary site is asked. The choice also travels into the callback to pick the closing
    // message.
    const bool guide = !ADControl::HasCoerceVideoToYSQ() && ad->HasAd(WatchVideoSite::压岁钱强制引导视频);
    const WatchVideoSite site = guide ? WatchVideoSite::压岁钱强制引导视频 : WatchVideoSite::压岁钱;
    ad->SetWatchVideo(static_cast<int>(site), [guide](bool ok) {
        if (ok) FreeTaken(guide);
    });
}

void PanelGiftYSQ::FreeTaken(bool doubledTip) {
    Data* d = Data::self;
    PanelGiftYSQ* panel = self;
    // The reward list lives in the panel, so both objects are needed. They are tested before any
    // flag is set, and an early return changes nothing.
    if (!d || !panel) return;
    ADControl::SetHasCoerceVideoToYSQ(true);
    d->beGiftYSQPayment = true;
    d->saveGiftYSQPassChapter = d->savePassChapterI + 1;
    std::vector<GameItemData> rewards;
    for (const GameItem& item : panel->freeGetData) {
        // The doubling is done in 64 bits and capped, because a large count would overflow an int:
        // 1,500,000,000 becomes 2,147,483,647 and not a negative number. An ordinary 50 becomes
        // 100.
        const int twice = static_cast<int>(std::min<long long>(2LL * item.itemNum, INT32_MAX));
        d->upateGameSaveData(item.itemType, twice);
        rewards.push_back({Constant::GetItem_ItemEnum(item.itemType), twice});
    }
    ++d->saveGetGiftYSQFree;
    d->SetSaveData();
    panel->BtnBack();
    PanelVideoGet::OpenPanel(doubledTip ? "恭喜您观看视频成功，获得双倍奖励" : "恭喜您观看视频成功，获得大量奖励",
                             rewards, true, nullptr);
    // The entry button on an open chapter page is hidden right away, without waiting for that page
    // to be drawn again.
    if (PanelSelectChapter::bePanelActive())
        if (Transform* ysq = PanelSelectChapter::self->btnYSQTF.get()) ysq->gameObject().SetActive(false);
}

void PanelGiftYSQ::BtnBack() {
    gameObject().SetActive(false);
}
