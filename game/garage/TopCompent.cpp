/*
 * Keeps the diamond, coin and energy figures at the top of the screen current and handles taps on
 * their buttons. Update polls the saved amounts every frame, and a text is rewritten only when its
 * value differs from the one last shown. Energy has a second form, a countdown at zero. Taps
 * arrive at one shared handler that picks the action by the object tapped.
 */
#include "game/garage/TopCompent.h"

#include "engine/core/TypeBuilder.h"
#include "engine/ui/Text.h"
#include "game/core/Data.h"
#include "game/core/SoundEffectMgr.h"
#include "game/garage/EnargyMgr.h"
#include "game/garage/PanelHeartTips.h"
#include "game/garage/PanelSelectPlane.h"
#include "game/garage/PanelSelectTank.h"
#include "game/services/Logment.h"
#include "game/services/PageLog.h"
#include "game/shop/PanelGameShop.h"
#include "game/ui/EventTriggerListener.h"
#include "game/ui/PanelShowTips.h"
#include "game/ui/UiMgr.h"

using namespace eng;

namespace {

// Sound and page log are both optional, so a button still opens its panel when either service is
// absent.
void PageButton(const char* page, LogmentPathEnum path) {
    if (SoundEffectMgr* s = SoundEffectMgr::self) s->SetPlayEffectAC(s->E_Btn_Back);
    if (Logment::self) Logment::self->setPageGoto(PageLog(PageEnum::Page_Btn, page, path));
}

} // namespace

void TopCompent::Register(TypeBuilder<TopCompent>& t) {
    t.field("diamondTX", &TopCompent::diamondTX)
        .field("coinsTX", &TopCompent::coinsTX)
        .field("enargyTX", &TopCompent::enargyTX)
        .field("diamondBtn", &TopCompent::diamondBtn)
        .field("coinsBtn", &TopCompent::coinsBtn)
        .field("enargyBtn", &TopCompent::enargyBtn)
        .method("BtnDiamond", &TopCompent::BtnDiamond)
        .method("BtnCoins", &TopCompent::BtnCoins)
        .method("BtnEnargy", &TopCompent::BtnEnargy);
}

// The energy button is hidden while the tank or plane selection is open. This is decided only on
// enabling, so a panel opened later has no effect until the next enable.
void TopCompent::OnEnable() {
    if (GameObject* b = enargyBtn.get())
        b->SetActive(!PanelSelectTank::bePanelActive() && !PanelSelectPlane::bePanelActive());
}

void TopCompent::Start() {
    for (const auto* btn : {&diamondBtn, &coinsBtn, &enargyBtn})
        if (GameObject* b = btn->get())
            if (EventTriggerListener* l = EventTriggerListener::Get(b))
                l->onClick = BindLive(this, &TopCompent::OnClick);
    // Fills the texts at once, without waiting for the first Update.
    showTopData();
}

void TopCompent::Update() {
    showTopData();
}

void TopCompent::OnClick(GameObject* go) {
    if (!go) return;
    if (go == diamondBtn.get())
        BtnDiamond();
    else if (go == coinsBtn.get())
        BtnCoins();
    else if (go == enargyBtn.get())
        BtnEnargy();
}

void TopCompent::showTopData() {
    if (const Data* d = Data::self) {
        if (d->saveDiamond != diamondnum) {
            diamondnum = d->saveDiamond;
            if (Text* t = diamondTX.get()) t->text = std::to_string(diamondnum);
        }
        if (d->saveCoin != coinsnum) {
            coinsnum = d->saveCoin;
            if (Text* t = coinsTX.get()) t->text = std::to_string(coinsnum);
        }
    }
    const EnargyMgr* e = EnargyMgr::self;
    if (!e) return;
    Text* t = enargyTX.get();
    // The countdown text is fetched every frame because it changes while the energy stays at 0.
    // enargynum is left alone and keeps the last positive amount shown.
    if (e->curEnargy <= 0) {
        if (t) t->text = e->getSubTime();
        showedCountdown_ = true;
        return;
    }
    // The flag covers a return to the same amount: after 5, then 0, then 5 again, enargynum is
    // still 5 and the comparison alone would leave the countdown on screen.
    if (e->curEnargy != enargynum || showedCountdown_) {
        enargynum = e->curEnargy;
        if (t) t->text = std::to_string(enargynum);
    }
    showedCountdown_ = false;
}

void TopCompent::BtnDiamond() {
    PageButton("钻石", LogmentPathEnum::Path_Shop);
    PanelGameShop::OpenPanel();
    // The shop is opened first and then switched to view 1 for diamonds; the coin button uses view
    // 0.
    PanelGameShop::ShowViewIndex(1);
}

void TopCompent::BtnCoins() {
    PageButton("金币", LogmentPathEnum::Path_Shop);
    PanelGameShop::OpenPanel();
    PanelGameShop::ShowViewIndex(0);
}

void TopCompent::BtnEnargy() {
    const EnargyMgr* e = EnargyMgr::self;
    // At full energy a tip is shown and nothing is logged or opened. Without an EnargyMgr the
    // check is passed over and the panel opens.
    if (e && e->curEnargy >= e->MAX_NUM) {
        if (UiMgr::self && UiMgr::self->panelShowTips) UiMgr::self->panelShowTips->ShowWordTips("当前体力已满!");
        return;
    }
    PageButton("体力", LogmentPathEnum::Path_BuyEnergy);
    PanelHeartTips::OpenPanel();
}
