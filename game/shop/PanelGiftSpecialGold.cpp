/*
 * Shows a bundle panel and grants its two roles, coins and diamonds. OpenPanel finds the panel and
 * activates it; a press on either buy button goes through BtnBuy to Payment, whose callback runs
 * BuyBack, then Charge, then closes the panel. The static self is set on waking and cleared on
 * destruction, so static code reaches the panel through it and has to test it.
 */
#include "game/shop/PanelGiftSpecialGold.h"

#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/store/PlayerPrefs.h"
#include "game/core/Data.h"
#include "game/modes/PanelBattleSettle.h"
#include "game/services/Payment.h"
#include "game/shop/GiftPackCommon.h"
#include "game/shop/PaymentData.h"

using namespace eng;
using Kind = Constant::T_IitemType;

PanelGiftSpecialGold* PanelGiftSpecialGold::self = nullptr;
bool PanelGiftSpecialGold::saveGiftSpecialGold = false;
int PanelGiftSpecialGold::buyBackCalls = 0;

namespace {
constexpr int kRoleI = 5;
}

void PanelGiftSpecialGold::Register(TypeBuilder<PanelGiftSpecialGold>& t) {
    t.base<PanelBase>()
        .field("btnBack", &PanelGiftSpecialGold::btnBack)
        .field("btnBuy_YG", &PanelGiftSpecialGold::btnBuy_YG)
        .field("btnBuy_KS", &PanelGiftSpecialGold::btnBuy_KS)
        .field("costNum_YG", &PanelGiftSpecialGold::costNum_YG)
        .method("BtnBack", &PanelGiftSpecialGold::BtnBack);
}

void PanelGiftSpecialGold::Awake() {
    self = this;
    AddEventListener({btnBack, btnBuy_YG, btnBuy_KS});
    SetControlPhoneBack();
}

void PanelGiftSpecialGold::Start() {
    GiftPackCommon::SetPrice(costNum_YG, PaymentData::GetPrice(sdkID));
}

void PanelGiftSpecialGold::OnDestroy() {
    if (self == this) self = nullptr;
}

bool PanelGiftSpecialGold::bePanelActive() {
    return IsShown(self);
}

void PanelGiftSpecialGold::OpenPanel(bool strong) {
    PanelGiftSpecialGold* panel = FindPanel(self, panelName);
    if (!panel) {
        Log::Error("PanelGiftSpecialGold: no panel \"", panelName, "\" under the UI canvas; the pack is not offered");
        return;
    }
    panel->beStrong = strong;
    panel->canClick = true;
    panel->gameObject().SetActive(true);
}

void PanelGiftSpecialGold::BuyBack() {
    ++buyBackCalls;
    Data* d = Data::self;
    if (!d) return;
    for (RoleType type : {RoleType::T_Tank, RoleType::T_Plane}) {
        const Data::SavePlayer* rec = d->GetSavePlayer(type, kRoleI);
        // Level 0 counts as not owned: such a role rises to level 1, while one already at level 3
        // keeps its level.
        if (rec && rec->level == 0) d->UpRoleLv(type, kRoleI, 1);
    }
    d->upateGameSaveData(Kind::Coins, 30000);
    d->upateGameSaveData(Kind::Diamonds, 150);
    saveGiftSpecialGold = true;
    // The flag is not part of the Data object, so it needs its own write. A failed Save only
    // warns, and CheckBuy still answers true for this session.
    PlayerPrefs::SetInt(kSaveKey, 1);
    if (!PlayerPrefs::Save()) Log::Warning("PanelGiftSpecialGold: the bought flag could not be saved yet");
    GiftPackCommon::RedrawShopGiftTab();
}

void PanelGiftSpecialGold::OnButtonClick(GameObject* go) {
    if (!canClick) return;
    PlayBtnBackSound();
    if (go == btnBack.get())
        BtnBack();
    else if (go == btnBuy_YG.get() || go == btnBuy_KS.get())
        BtnBuy();
}

void PanelGiftSpecialGold::BtnBuy() {
    Payment::SetBuy(sdkID, [] {
        BuyBack();
        GiftPackCommon::Charge(sdkID);
        // The payment may answer after the panel is destroyed, so the grant is static and only the
        // closing goes through self.
        if (self) self->BtnBack();
    });
}

void PanelGiftSpecialGold::BtnBack() {
    gameObject().SetActive(false);
    // Leaving without a purchase, or from a panel opened with strong false, does not touch the
    // settle panel. Its self is used only after it is known to be active.
    if (beStrong && saveGiftSpecialGold && PanelBattleSettle::bePanelActive())
        PanelBattleSettle::self->SetShowStrong(false);
}
