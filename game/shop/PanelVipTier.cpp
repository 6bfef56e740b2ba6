/*
 * Sells one VIP tier, with the subclass naming which. openPanel shows the panel and pauses the
 * game when a level win opened it. A buy button passes the tier to PanelVip::BuyTier, and
 * exitPanel hides the panel, then unpauses and continues the win if there was one.
 */
#include "game/shop/PanelVipTier.h"

#include "engine/core/TypeBuilder.h"
#include "game/core/TimeScale.h"
#include "game/shop/PanelVip.h"

using namespace eng;

void PanelVipTier::Register(TypeBuilder<PanelVipTier>& t) {
    t.base<PanelBase>()
        .field("btnBack", &PanelVipTier::btnBack)
        .field("btnVIP_YG", &PanelVipTier::btnVIP_YG)
        .field("btnVIP_KS", &PanelVipTier::btnVIP_KS)
        .method("BtnBack", &PanelVipTier::BtnBack);
}

void PanelVipTier::Awake() {
    AddEventListener({btnBack, btnVIP_YG, btnVIP_KS});
    SetControlPhoneBack();
}

void PanelVipTier::openPanel(bool gamesuccesspop) {
    gameObject().SetActive(true);
    beGameSuccessPop = gamesuccesspop;
    ShowDetials();
    if (beGameSuccessPop) TimeScale::SetPause(true);
}

void PanelVipTier::ShowDetials() {
    const bool owned = PanelVip::TierOwned(Tier());
    for (const auto* b : {&btnVIP_YG, &btnVIP_KS})
        if (GameObject* g = b->get()) g->SetActive(!owned);
}

void PanelVipTier::OnButtonClick(GameObject* go) {
    PlayBtnBackSound();
    if (go == btnBack.get()) {
        BtnBack();
    } else if (go == btnVIP_YG.get() || go == btnVIP_KS.get()) {
        // The result arrives through a callback, so the panel is reached through a Ref and tested
        // before it is redrawn and closed.
        PanelVip::BuyTier(Tier(), [live = Ref<PanelVipTier>(this)] {
            if (PanelVipTier* panel = live.get()) {
                panel->ShowDetials();
                panel->exitPanel();
            }
        });
    }
}

void PanelVipTier::exitPanel() {
    gameObject().SetActive(false);
    if (!beGameSuccessPop) return;
    // Cleared before the win goes on, so a second close neither unpauses nor continues the win
    // again.
    beGameSuccessPop = false;
    TimeScale::SetPause(false);
    PanelVip::GoOnWithTheWin();
}

void PanelVipTier::BtnBack() {
    exitPanel();
}
