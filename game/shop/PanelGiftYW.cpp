/*
 * Runs a small pack panel that takes part in the back-key list while it is enabled. Awake binds
 * the two buttons, OnEnable pushes a close action onto UiMgr and OnDisable takes one off. A
 * purchase goes from BtnBuy through Payment to BuyBack, which grants once, and then closes the
 * panel.
 */
#include "game/shop/PanelGiftYW.h"

#include "engine/core/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "game/core/Data.h"
#include "game/core/SoundEffectMgr.h"
#include "game/services/Payment.h"
#include "game/shop/GiftPackCommon.h"
#include "game/ui/UiMgr.h"

using namespace eng;

namespace {

// The listener keeps a reference and tests it at the click, so a click after the panel is
// destroyed does nothing. A missing object or Button is left unbound without an error.
void Bind(const Ref<GameObject>& go, Ref<PanelGiftYW> me, void (PanelGiftYW::*fn)()) {
    if (GameObject* g = go.get())
        if (Button* b = g->GetComponent<Button>())
            b->onClick.AddListener([me, fn] {
                if (PanelGiftYW* p = me.get()) {
                    if (SoundEffectMgr* s = SoundEffectMgr::self) s->SetPlayEffectAC(s->E_Btn_Back);
                    (p->*fn)();
                }
            });
}

} // namespace

void PanelGiftYW::Register(TypeBuilder<PanelGiftYW>& t) {
    t.field("sdkID", &PanelGiftYW::sdkID)
        .field("btnBack", &PanelGiftYW::btnBack)
        .field("btnBuy", &PanelGiftYW::btnBuy)
        .method("BtnBuy", &PanelGiftYW::BtnBuy)
        .method("BtnBack", &PanelGiftYW::BtnBack);
}

void PanelGiftYW::Awake() {
    Bind(btnBack, Ref<PanelGiftYW>(this), &PanelGiftYW::BtnBack);
    Bind(btnBuy, Ref<PanelGiftYW>(this), &PanelGiftYW::BtnBuy);
}

void PanelGiftYW::OnEnable() {
    if (!UiMgr::self || backPushed_) return;
    Ref<PanelGiftYW> me(this);
    UiMgr::self->PanelAction.push_back([me] {
        if (PanelGiftYW* p = me.get()) p->BtnBack();
    });
    // Remembers that an action was pushed, so OnDisable removes one only if OnEnable added one.
    backPushed_ = true;
}

void PanelGiftYW::OnDisable() {
    // This removes the last entry, whichever it is, so panels have to be disabled in the reverse
    // order of their enabling.
    if (backPushed_ && UiMgr::self && !UiMgr::self->PanelAction.empty()) UiMgr::self->PanelAction.pop_back();
    backPushed_ = false;
}

bool PanelGiftYW::CheckBuy() {
    return Data::self && Data::self->saveBuyGiftXYW_2;
}

void PanelGiftYW::BuyBack() {
    Data* d = Data::self;
    // The saved flag makes a repeated call harmless: the second one pays nothing.
    if (!d || d->saveBuyGiftXYW_2) return;
    d->saveBuyGiftXYW_2 = true;
    d->saveDiamond = GiftPackCommon::AddClamped(d->saveDiamond, 20);
    d->saveCoin = GiftPackCommon::AddClamped(d->saveCoin, 10000);
    d->upateGameSaveData(Constant::T_IitemType::Debris_Role1_4_ZDC, 10);
    d->SetSaveData();
}

void PanelGiftYW::BtnBuy() {
    Ref<PanelGiftYW> me(this);
    const int paid = sdkID;
    Payment::SetBuy(paid, [me, paid] {
        if (PanelGiftYW* p = me.get()) {
            p->BuyBack();
            GiftPackCommon::Charge(paid);
            p->BtnBack();
        }
    });
}

void PanelGiftYW::BtnBack() {
    gameObject().SetActive(false);
}
