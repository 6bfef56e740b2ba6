/*
 * Sells tanks 2 and 3 from a panel that keeps no static instance, so its callbacks reach it
 * through a Ref. Awake wires the two buttons through Bind, Start fills in the price, and the
 * payment callback runs BuyBack, the charge record and BtnBack in that order. While enabled, the
 * panel also keeps a back action on UiMgr::PanelAction, with backPushed_ pairing the push and the
 * pop.
 */
#include "game/shop/PanelGiftRole1LW.h"

#include "engine/core/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "game/core/Data.h"
#include "game/core/SoundEffectMgr.h"
#include "game/services/Payment.h"
#include "game/shop/GiftPackCommon.h"
#include "game/shop/PaymentData.h"
#include "game/ui/UiMgr.h"

using namespace eng;

namespace {

// Takes the handler as a member pointer so that both buttons share the check for a live panel and
// the click sound. An empty slot or an object without a Button is skipped and gets no handler.
void Bind(const Ref<GameObject>& go, Ref<PanelGiftRole1LW> me, void (PanelGiftRole1LW::*fn)()) {
    if (GameObject* g = go.get())
        if (Button* b = g->GetComponent<Button>())
            b->onClick.AddListener([me, fn] {
                if (PanelGiftRole1LW* p = me.get()) {
                    if (SoundEffectMgr* s = SoundEffectMgr::self) s->SetPlayEffectAC(s->E_Btn_Back);
                    (p->*fn)();
                }
            });
}

} // namespace

void PanelGiftRole1LW::Register(TypeBuilder<PanelGiftRole1LW>& t) {
    t.field("sdkID", &PanelGiftRole1LW::sdkID)
        .field("btnBack", &PanelGiftRole1LW::btnBack)
        .field("btnBuy", &PanelGiftRole1LW::btnBuy)
        .field("costNum", &PanelGiftRole1LW::costNum)
        .method("BtnBuy", &PanelGiftRole1LW::BtnBuy)
        .method("BtnBack", &PanelGiftRole1LW::BtnBack);
}

void PanelGiftRole1LW::Awake() {
    Bind(btnBack, Ref<PanelGiftRole1LW>(this), &PanelGiftRole1LW::BtnBack);
    Bind(btnBuy, Ref<PanelGiftRole1LW>(this), &PanelGiftRole1LW::BtnBuy);
}

void PanelGiftRole1LW::Start() {
    GiftPackCommon::SetPrice(costNum, PaymentData::GetPrice(sdkID));
}

void PanelGiftRole1LW::OnEnable() {
    if (!UiMgr::self || backPushed_) return;
    Ref<PanelGiftRole1LW> me(this);
    UiMgr::self->PanelAction.push_back([me] {
        if (PanelGiftRole1LW* p = me.get()) p->BtnBack();
    });
    backPushed_ = true;
}

void PanelGiftRole1LW::OnDisable() {
    // Takes off the newest action, which is this panel's own only if later ones were removed
    // first.
    if (backPushed_ && UiMgr::self && !UiMgr::self->PanelAction.empty()) UiMgr::self->PanelAction.pop_back();
    backPushed_ = false;
}

bool PanelGiftRole1LW::CheckBuy() {
    Data* d = Data::self;
    if (!d) return false;
    if (d->saveBuyGiftXLW_12) return true;
    for (int i : {2, 3}) {
        const Data::SavePlayer* rec = d->GetSavePlayer(RoleType::T_Tank, i);
        if (!rec || rec->level <= 0) return false;
    }
    d->saveBuyGiftXLW_12 = true;
    d->SetSaveData();
    return true;
}

void PanelGiftRole1LW::BuyBack() {
    Data* d = Data::self;
    // CheckBuy has to run before the flag is set, or it would return true and the grant would be
    // skipped. When both tanks are already owned, it marks the pack itself and their levels stay
    // untouched.
    if (!d || CheckBuy()) return;
    d->saveBuyGiftXLW_12 = true;
    for (int i : {2, 3}) {
        const Data::SavePlayer* rec = d->GetSavePlayer(RoleType::T_Tank, i);
        if (rec && rec->level == 0) d->UpRoleLv(RoleType::T_Tank, i, 1);
    }
    d->SetSaveData();
}

void PanelGiftRole1LW::BtnBuy() {
    Ref<PanelGiftRole1LW> me(this);
    const int paid = sdkID;
    Payment::SetBuy(paid, [me, paid] {
        if (PanelGiftRole1LW* p = me.get()) {
            p->BuyBack();
            GiftPackCommon::Charge(paid);
            p->BtnBack();
        }
    });
}

void PanelGiftRole1LW::BtnBack() {
    gameObject().SetActive(false);
}
