/*
 * Runs the tabbed shop panel: opening it, switching tabs, redrawing the gift tab and closing it.
 * The static entry points work through self, which Awake sets or OpenPanel finds by name. A title
 * click goes from OnClick to BtnShopItem and on to ShowView, which alone decides what is visible,
 * while shopIndex records the tab last asked for and gates the gift redraw. Awake must run before
 * OnEnable, because it settles whether a UIMgrControl holds the back action or the shop has to
 * push its own.
 */
#include "game/shop/PanelGameShop.h"

#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "game/core/SoundEffectMgr.h"
#include "game/services/ADControl.h"
#include "game/shop/GiftScrollView.h"
#include "game/ui/EventTriggerListener.h"
#include "game/ui/UIMgrControl.h"
#include "game/ui/UiMgr.h"

using namespace eng;

PanelGameShop* PanelGameShop::self = nullptr;

namespace {

void Show(const Ref<GameObject>& go, bool show) {
    if (GameObject* g = go.get()) g->SetActive(show);
}

void PlayClick() {
    if (SoundEffectMgr* sound = SoundEffectMgr::self) sound->SetPlayEffectAC(sound->E_Btn_Back);
}

} // namespace

void PanelGameShop::Register(TypeBuilder<PanelGameShop>& t) {
    t.field("shopItemScrollView", &PanelGameShop::shopItemScrollView)
        .field("btnTitleList", &PanelGameShop::btnTitleList)
        .field("btnTitleListSelect", &PanelGameShop::btnTitleListSelect)
        .field("btnBack", &PanelGameShop::btnBack)
        .field("giftScrollView", &PanelGameShop::giftScrollView)
        .field("shopIndex", &PanelGameShop::shopIndex)
        .method("BtnShopItem", &PanelGameShop::BtnShopItem)
        .method("BtnBack", &PanelGameShop::BtnBack);
}

void PanelGameShop::Awake() {
    self = this;
    std::vector<GameObject*> buttons;
    for (const auto& title : btnTitleList)
        buttons.push_back(title.get());
    buttons.push_back(btnBack.get());
    for (GameObject* b : buttons)
        if (EventTriggerListener* l = EventTriggerListener::Get(b))
            l->onClick = BindLive(this, &PanelGameShop::OnClick);
    // The panel's control keeps the back action while it shows; without one the shop keeps its own.
    if (UIMgrControl* control = GetComponent<UIMgrControl>()) {
        control->SetBtnBack(BindLive(this, &PanelGameShop::BtnBack));
        hasControl_ = true;
    }
}

void PanelGameShop::OnEnable() {
    if (UiMgr* ui = UiMgr::self; ui && !hasControl_) {
        ui->PanelAction.push_back(BindLive(this, &PanelGameShop::BtnBack));
        backPushed_ = true;
    }
    if (ADControl* ad = ADControl::instance) ad->ShowAD(6);
}

void PanelGameShop::OnDisable() {
    // The pop below takes the newest action without checking whose it is, so anything that pushed
    // one after the shop must remove it first. A shop that pushed nothing stops here.
    if (!backPushed_) return;
    backPushed_ = false;
    if (UiMgr* ui = UiMgr::self; ui && !ui->PanelAction.empty()) ui->PanelAction.pop_back();
}

void PanelGameShop::OnDestroy() {
    if (self == this) self = nullptr;
}

PanelGameShop::~PanelGameShop() {
    if (self == this) self = nullptr;
}

bool PanelGameShop::bePanelActive() {
    return self && self->gameObject().activeInHierarchy();
}

void PanelGameShop::OpenPanel() {
    if (!self && UiMgr::self)
        if (Transform* t = UiMgr::self->GetPanel(panelName)) self = t->gameObject().GetComponent<PanelGameShop>();
    if (!self) {
        Log::Error("PanelGameShop: no panel \"", panelName, "\" under the UI canvas; the shop does not open");
        return;
    }
    self->gameObject().SetActive(true);
    self->ShowView(kCoinTab);
}

void PanelGameShop::ShowViewIndex(int index) {
    if (self) self->ShowView(index);
}

// Resets all three lists and then picks out one position, so the result does not depend on the tab
// shown before. With three tabs and index 1, plain titles 0 and 2 stay beside highlighted title 1
// and view 1. An index of -1 or 3 is still stored but leaves every plain title shown and no view.
void PanelGameShop::ShowView(int index) {
    shopIndex = index;
    for (const auto& t : btnTitleList)
        Show(t, true);
    for (const auto& t : btnTitleListSelect)
        Show(t, false);
    for (const auto& v : shopItemScrollView)
        Show(v, false);
    if (index < 0) return;
    const size_t i = static_cast<size_t>(index);
    // Each list is checked against its own size, since they are filled separately and may differ
    // in length.
    if (i < btnTitleList.size()) Show(btnTitleList[i], false);
    if (i < btnTitleListSelect.size()) Show(btnTitleListSelect[i], true);
    if (i < shopItemScrollView.size()) Show(shopItemScrollView[i], true);
}

void PanelGameShop::ShowGiftScrollView() {
    ++showGiftScrollViewCalls;
    if (shopIndex != kGiftTab) return;
    if (GiftScrollView* gifts = giftScrollView.get(); gifts && gifts->gameObject().activeInHierarchy())
        gifts->ShowGift();
}

void PanelGameShop::OnClick(GameObject* go) {
    if (!go) return;
    if (go == btnBack.get()) return BtnBack();
    // The position in btnTitleList becomes the tab number, so that list must keep the order of the
    // views. An empty slot cannot match, because go is not null here.
    for (size_t i = 0; i < btnTitleList.size(); ++i)
        if (go == btnTitleList[i].get()) return BtnShopItem(static_cast<int>(i));
}

void PanelGameShop::BtnShopItem(int index) {
    PlayClick();
    ShowView(index);
}

void PanelGameShop::BtnBack() {
    PlayClick();
    gameObject().SetActive(false);
}
