/*
 * Shows one gift panel in two forms: a paid pack granted once, and a version that plays a rewarded
 * video. OpenPanel stores the video type, which picks the form and is later handed to ADControl by
 * BtnWatchVideo. The paid path runs from BtnBuy through Payment to BuyBack, which guards itself
 * with a saved flag; the video callback here only decides whether to close. Both callbacks copy
 * the values they need and test self, since the panel may be gone by then.
 */
#include "game/shop/PanelGiftVSTLW.h"

#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/ui/Image.h"
#include "game/core/BuildChannnel.h"
#include "game/core/Data.h"
#include "game/core/InitSet.h"
#include "game/services/ADControl.h"
#include "game/services/Payment.h"
#include "game/services/WatchVideoSite.h"
#include "game/shop/GiftPackCommon.h"
#include "game/shop/PaymentData.h"

using namespace eng;
using Kind = Constant::T_IitemType;

PanelGiftVSTLW* PanelGiftVSTLW::self = nullptr;
int PanelGiftVSTLW::buyBackCalls = 0;
std::vector<WatchVideoType> PanelGiftVSTLW::openCalls;

namespace {
constexpr size_t kKeptOpenings = 32;
}

void PanelGiftVSTLW::Register(TypeBuilder<PanelGiftVSTLW>& t) {
    t.base<PanelBase>()
        .field("sdkID", &PanelGiftVSTLW::sdkID)
        .field("btnBuy_YG", &PanelGiftVSTLW::btnBuy_YG)
        .field("btnBuy_KS", &PanelGiftVSTLW::btnBuy_KS)
        .field("btnBuy_YL", &PanelGiftVSTLW::btnBuy_YL)
        .field("btnBack", &PanelGiftVSTLW::btnBack)
        .field("btnBack_KS", &PanelGiftVSTLW::btnBack_KS)
        .field("btnBack_YL", &PanelGiftVSTLW::btnBack_YL)
        .field("btnWatchVideo", &PanelGiftVSTLW::btnWatchVideo)
        .field("nomalShow", &PanelGiftVSTLW::nomalShow)
        .field("videoShow", &PanelGiftVSTLW::videoShow)
        .field("img01_YG", &PanelGiftVSTLW::img01_YG)
        .field("costnum_YG", &PanelGiftVSTLW::costnum_YG)
        .field("costImg_YG", &PanelGiftVSTLW::costImg_YG)
        .field("costImgItems", &PanelGiftVSTLW::costImgItems)
        .method("BtnBack", &PanelGiftVSTLW::BtnBack);
}

void PanelGiftVSTLW::Awake() {
    self = this;
    AddEventListener({btnBuy_YG, btnBuy_KS, btnBuy_YL, btnBack, btnBack_KS, btnBack_YL, btnWatchVideo});
    SetControlPhoneBack();
}

void PanelGiftVSTLW::OnDestroy() {
    if (self == this) self = nullptr;
}

bool PanelGiftVSTLW::bePanelActive() {
    return IsShown(self);
}

void PanelGiftVSTLW::OpenPanel(WatchVideoType type) {
    // Keeps at most 32 openings by dropping the oldest, so the 33rd pushes out the first. The
    // entry is made before the panel lookup, so a failed opening is recorded too.
    if (openCalls.size() >= kKeptOpenings) openCalls.erase(openCalls.begin());
    openCalls.push_back(type);
    PanelGiftVSTLW* panel = FindPanel(self, panelName);
    if (!panel) {
        Log::Error("PanelGiftVSTLW: no panel \"", panelName, "\" under the UI canvas; the pack is not offered");
        return;
    }
    panel->videoType = type;
    panel->gameObject().SetActive(true);
    // A missing InitSet counts as an unpriced channel. The flag then drives the picture, the price
    // text and the index into costImgItems, so the three agree.
    const bool priced = InitSet::self && InitSet::self->buildChannel == BuildChannnel::悠悠村;
    GiftPackCommon::Show(panel->img01_YG, !priced);
    GiftPackCommon::Show(panel->costnum_YG, priced);
    if (priced) GiftPackCommon::SetPrice(panel->costnum_YG, PaymentData::GetPrice(PaymentData::SDKId_Gift_VSTLW_01));
    const size_t pic = priced ? 1 : 0;
    // A missing image or a list too short for the chosen index leaves the old sprite in place.
    if (GameObject* g = panel->costImg_YG.get())
        if (Image* img = g->GetComponent<Image>(); img && pic < panel->costImgItems.size())
            img->sprite = AssetRef<Sprite>(panel->costImgItems[pic]);
    const bool paid = type == WatchVideoType::无;
    GiftPackCommon::Show(panel->nomalShow, paid);
    GiftPackCommon::Show(panel->videoShow, !paid);
}

void PanelGiftVSTLW::BuyBack() {
    ++buyBackCalls;
    Data* d = Data::self;
    // A second call grants nothing, because the flag goes up with the first grant, though
    // buyBackCalls has still counted it. SetSaveData comes after all the changes, so one save
    // covers the flag and the goods.
    if (!d || d->saveBuyGiftVSTLW) return;
    d->saveBuyGiftVSTLW = true;
    d->saveDiamond = GiftPackCommon::AddClamped(d->saveDiamond, 10);
    d->saveCoin = GiftPackCommon::AddClamped(d->saveCoin, 5000);
    d->upateGameSaveData(Kind::Debris_Role1_3_TTC, 10);
    d->SetSaveData();
}

void PanelGiftVSTLW::OnButtonClick(GameObject* go) {
    PlayBtnBackSound();
    if (go == btnBuy_YG.get() || go == btnBuy_KS.get() || go == btnBuy_YL.get())
        BtnBuy();
    else if (go == btnWatchVideo.get())
        BtnWatchVideo();
    else if (go == btnBack.get() || go == btnBack_KS.get() || go == btnBack_YL.get())
        BtnBack();
}

void PanelGiftVSTLW::BtnBuy() {
    // The pay point is copied for the callback, which may outlive the panel and must not read its
    // field.
    const int paid = sdkID;
    Payment::SetBuy(paid, [paid] {
        BuyBack();
        GiftPackCommon::Charge(paid);
        if (self) self->BtnBack();
    });
}

void PanelGiftVSTLW::BtnWatchVideo() {
    ADControl* ad = ADControl::instance;
    if (!ad) return;
    const WatchVideoType type = videoType;
    ad->SetControlWatchVideo(
        type, WatchVideoSite::Vostrel的生日礼物, false,
        [type] {
            ADControl* a = ADControl::instance;
            const bool usedUp = a && a->CheckWatchVideoShowTimeOver(type);
            // The panel stays open for another video unless it was opened for Vostrel礼物_结算 or the
            // views of this type are used up. Without an ADControl the views count as not used up.
            if ((type == WatchVideoType::Vostrel礼物_结算 || usedUp) && self) self->BtnBack();
        },
        true);
}

void PanelGiftVSTLW::BtnBack() {
    gameObject().SetActive(false);
}
