/*
 * Decides which unlock, upgrade and repair buttons a tank or plane strip shows, and carries out
 * their taps. showBtn reads the save record and the price table, stores the drawn role, its costs
 * and btnType, and switches the buttons; showInitAni replays their entrance from that state, so
 * showBtn has to run first. The purchase handlers hand the work to Data and have
 * updatePanelDetials redraw the screens afterwards. Derived strips supply the role type, the
 * current index and the screens.
 */
#include "game/garage/RoleBtnStrip.h"

#include "engine/animation/Animator.h"
#include "engine/content/AssetRef.h"
#include "engine/core/TypeBuilder.h"
#include "engine/ui/Sprite.h"
#include "game/core/Data.h"
#include "game/garage/PanelRepairTips.h"
#include "game/garage/RoleCostData.h"
#include "game/services/ADControl.h"
#include "game/services/Logment.h"
#include "game/services/PageLog.h"
#include "game/services/TarvicManager.h"
#include "game/shop/PaymentData.h"

#include <string>

using namespace eng;
using Kind = Constant::T_IitemType;

namespace {

void Show(const Ref<Transform>& tf, bool show) {
    if (Transform* t = tf.get()) t->gameObject().SetActive(show);
}

void Show(const Ref<GameObject>& go, bool show) {
    if (GameObject* g = go.get()) g->SetActive(show);
}

void ShowCost(const Ref<ShowCostBtn>& btn, Kind kind, int num) {
    if (ShowCostBtn* b = btn.get()) b->setShowBtn(kind, num);
}

void Show(const Ref<ShowCostBtn>& btn, bool show) {
    if (ShowCostBtn* b = btn.get()) b->gameObject().SetActive(show);
}

// A real-money price as the strip's digits show it: whole yuan.
int WholeYuan(int sdkId) {
    const float price = PaymentData::GetPrice(sdkId);
    // The fraction is cut off, so 6.99 shows as 6. Negative, NaN and oversized prices become 0,
    // because converting a float outside the range of int is undefined.
    return price >= 0.f && price < 2.1e9f ? static_cast<int>(price) : 0;
}

} // namespace

void RoleBtnStrip::Register(TypeBuilder<RoleBtnStrip>& t) {
    t.field("thisTF", &RoleBtnStrip::thisTF)
        .field("btnUnLockTF", &RoleBtnStrip::btnUnLockTF)
        .field("btnUpdate", &RoleBtnStrip::btnUpdate)
        .field("btnMaxLevelTF", &RoleBtnStrip::btnMaxLevelTF)
        .field("btnRepair", &RoleBtnStrip::btnRepair)
        .field("costUnLock", &RoleBtnStrip::costUnLock)
        .field("costUnLock_KS", &RoleBtnStrip::costUnLock_KS)
        .field("costMaxLv", &RoleBtnStrip::costMaxLv)
        .field("unLockDebris", &RoleBtnStrip::unLockDebris)
        .field("unLockDebrisCost", &RoleBtnStrip::unLockDebrisCost)
        .field("unLockDebrisImg", &RoleBtnStrip::unLockDebrisImg)
        .field("upLVDianTF", &RoleBtnStrip::upLVDianTF)
        .field("upLVAniBreath", &RoleBtnStrip::upLVAniBreath)
        .field("upLVAniLight", &RoleBtnStrip::upLVAniLight)
        .field("btnVideoToUpdate", &RoleBtnStrip::btnVideoToUpdate)
        .method("BtnUnLock", &RoleBtnStrip::BtnUnLock)
        .method("BtnUpdateLV", &RoleBtnStrip::BtnUpdateLV)
        .method("BtnRepair", &RoleBtnStrip::BtnRepair)
        .method("BtnLoadProperty", &RoleBtnStrip::BtnLoadProperty);
}

// Keeps the resting position, to which showInitAni returns the strip.
void RoleBtnStrip::Awake() {
    if (Transform* t = thisTF.get()) initPos = t->localPosition();
}

// Points into Data's own list, so later reads see its changes. It is null without Data, and
// callers then count no fragments.
const std::vector<int>* RoleBtnStrip::Debris() const {
    Data* d = Data::self;
    if (!d) return nullptr;
    return StripRoleType() == RoleType::T_Tank ? &d->tankDebris : &d->planeDebris;
}

std::string RoleBtnStrip::DebrisPicture(int roleI) const {
    const Constant* c = Constant::self;
    if (!c) return {};
    const auto& pics = StripRoleType() == RoleType::T_Tank ? c->tankDebrisImg : c->planeDebrisImg;
    // An index without a picture gives an empty name rather than a read outside the list.
    return roleI >= 0 && roleI < static_cast<int>(pics.size()) ? pics[roleI] : std::string();
}

void RoleBtnStrip::hideTransform() {
    Show(btnUnLockTF, false);
    Show(btnUpdate, false);
    Show(btnMaxLevelTF, false);
    Show(btnRepair, false);
    Show(btnVideoToUpdate, false);
}

void RoleBtnStrip::showBtn(bool beHideUpLVBtn) {
    // The history holds at most 64 calls; the oldest is dropped before the new one is added.
    if (showBtnCalls.size() >= 64) showBtnCalls.erase(showBtnCalls.begin());
    showBtnCalls.push_back(beHideUpLVBtn);
    beHideUpLvBtn = beHideUpLVBtn;
    Data* d = Data::self;
    const RoleCostData* table = RoleCostData::self;
    const RoleType type = StripRoleType();
    const int roleI = CurrentRole();
    const Data::SavePlayer* rec = d ? d->GetSavePlayer(type, roleI) : nullptr;
    const RoleCost* cost = table ? table->GetRoleCost(type, roleI) : nullptr;
    // With the record, table or price missing there is nothing to draw. The role, costs and
    // btnType of the last full draw stay as they were.
    if (!rec || !table || !cost) {
        hideTransform();
        return;
    }
    const int maxLevel = table->MaxLevel;
    const int level = rec->level;
    // The upgrade price is looked up by the level being left, and the maximum has no step after
    // it. With a maximum of 10, level 10 is looked up as 9, while level 4 stays 4.
    const int capped = level >= maxLevel ? maxLevel - 1 : level;
    SetDrawn(roleI, capped);
    // Kept for BtnUnLock, which charges the costs that were drawn.
    roleCost = *cost;
    hideTransform();

    // A level above 0 means owned. btnType records the outcome for showInitAni: 1 for owned, 0 for
    // still to be unlocked.
    if (capped > 0) {
        btnType = 1;
        Show(unLockDebris, false);
        const bool below = level < maxLevel;
        const bool full = rec->Hp >= rec->MaxHp;
        // The max-level offer needs a role below the maximum, the server's switch and full health.
        const bool maxOffer = below && TarvicManager::self && TarvicManager::self->beRepairBtn && full;
        const bool selection = SelectionShown();
        // A role at the maximum keeps its upgrade buttons unless the caller asked to hide them.
        if (below || !beHideUpLVBtn) {
            // The video button takes the place of the paid upgrade, up to level 9 and only while
            // the controller allows a free level for this role.
            const bool video = btnVideoToUpdate && level <= 9 && ADControl::instance &&
                               ADControl::instance->CheckRoleToUpdateLVFree(type, roleI);
            if (video)
                Show(btnVideoToUpdate, true);
            else
                Show(btnUpdate, true);
            const CostDatas up = table->GetRoleUpLVCost(capped);
            ShowCost(btnUpdate, up.costType, up.costNum);
            // On the selection screen this button and repair exclude each other: with the offer
            // standing the first shows, otherwise repair does. Elsewhere repair shows for every
            // owned role and this button whenever the block is entered.
            if (!selection || maxOffer) Show(btnMaxLevelTF, true);
            for (const auto& c : costMaxLv)
                ShowCost(c, table->maxLevelCost.costType, WholeYuan(PaymentData::SDKId_MaxLevel));
        }
        if (!selection || !maxOffer) Show(btnRepair, true);
        Show(upLVDianTF, below);
        if (Animator* a = upLVAniBreath.get()) a->SetEnabled(below);
        Show(upLVAniLight, below);
        return;
    }

    btnType = 0;
    Show(btnUnLockTF, true);
    const CostDatas& buy = roleCost.buyRoleCost;
    // A real-money price comes from the payment list by its id; other currencies carry their
    // amount in costNum. Both unlock layouts get the same price.
    if (buy.costType == Kind::RMB) {
        ShowCost(costUnLock, Kind::RMB, WholeYuan(buy.SdkId));
        ShowCost(costUnLock_KS, Kind::RMB, WholeYuan(buy.SdkId));
    } else {
        ShowCost(costUnLock, buy.costType, buy.costNum);
        ShowCost(costUnLock_KS, buy.costType, buy.costNum);
    }
    if (!roleCost.beUseDebris) {
        Show(unLockDebris, false);
        return;
    }
    Show(unLockDebris, true);
    const std::vector<int>* debris = Debris();
    // A fragment list shorter than the role list counts as holding none.
    const int held = debris && roleI < static_cast<int>(debris->size()) ? (*debris)[roleI] : 0;
    if (Text* t = unLockDebrisCost.get())
        t->text = "(" + std::to_string(held) + "/" + std::to_string(roleCost.costDedirsNum) + "          )";
    if (Image* img = unLockDebrisImg.get()) img->sprite = AssetRef<Sprite>(DebrisPicture(roleI));
    // Enough fragments replace the price set above. With 30 needed, holding 12 keeps the ordinary
    // price and holding 30 shows the fragment price; BtnUnLock makes the same comparison, so the
    // button shows what a tap will charge.
    if (held >= roleCost.costDedirsNum) {
        ShowCost(costUnLock, DebrisPriceKind(roleI), roleCost.costDedirsNum);
        ShowCost(costUnLock_KS, DebrisPriceKind(roleI), roleCost.costDedirsNum);
    }
}

// Replays the entrance: the unlock button returns on the next frame, or the upgrade button returns
// at once and the max-level button 0.2 s later. The repair button is left alone.
void RoleBtnStrip::showInitAni() {
    if (Transform* t = thisTF.get()) t->SetLocalPosition(initPos);
    Show(btnUnLockTF, false);
    Show(btnUpdate, false);
    Show(btnMaxLevelTF, false);
    if (btnType == 0) {
        StartRoutine(ShowNextFrame(btnUnLockTF));
        return;
    }
    Data* d = Data::self;
    const Data::SavePlayer* rec = d ? d->GetSavePlayer(StripRoleType(), CurrentRole()) : nullptr;
    const int maxLevel = RoleCostData::self ? RoleCostData::self->MaxLevel : 0;
    // The same condition under which showBtn leaves the upgrade buttons out, so the entrance does
    // not bring them back.
    if (rec && rec->level >= maxLevel && beHideUpLvBtn) return;
    Show(btnUpdate, true);
    StartRoutine(ShowLater(btnMaxLevelTF, 0.2f));
}

// The reference is taken by value because the routine outlives the call that started it. Show
// looks the target up after the wait and skips it if it is gone.
Routine RoleBtnStrip::ShowLater(Ref<Transform> tf, float seconds) {
    co_await WaitSeconds{seconds};
    Show(tf, true);
}

Routine RoleBtnStrip::ShowNextFrame(Ref<Transform> tf) {
    co_await NextFrame{};
    Show(tf, true);
}

void RoleBtnStrip::BtnUnLock() {
    Data* d = Data::self;
    if (!d) return;
    const RoleType type = StripRoleType();
    // The drawn index, not the current one, because roleCost holds the price of the role that was
    // drawn.
    const int roleI = DrawnRole();
    const std::vector<int>* debris = Debris();
    const int held = debris && roleI >= 0 && roleI < static_cast<int>(debris->size()) ? (*debris)[roleI] : 0;
    if (roleCost.beUseDebris && held >= roleCost.costDedirsNum) {
        // The cost is passed as a negative change, so needing 30 while holding 45 leaves 15. The
        // redraw comes last to show both the new level and the remaining fragments.
        d->upateGameSaveData(roleCost.debrisType, -roleCost.costDedirsNum);
        d->UpRoleLv(type, roleI, 1);
        updatePanelDetials();
        return;
    }
    // Too few fragments, or a role that does not use them, leads to the ordinary purchase. The
    // redraw is handed over as a callback, and the second callback does nothing.
    d->unLockGameRoleBuy(type, CurrentRole(), BindLive(this, &RoleBtnStrip::updatePanelDetials), [] {});
}

void RoleBtnStrip::BtnUpdateLV() {
    if (Data* d = Data::self)
        d->upLVGameRoleBuy(StripRoleType(), CurrentRole(), false, BindLive(this, &RoleBtnStrip::updatePanelDetials),
                           [] {});
}

// Reached through the derived strip's max-level button.
void RoleBtnStrip::MaxLevelBuy() {
    if (Data* d = Data::self)
        d->maxLVGameRoleBuy(StripRoleType(), CurrentRole(), BindLive(this, &RoleBtnStrip::updatePanelDetials), [] {});
}

void RoleBtnStrip::BtnRepair() {
    if (Logment::self) Logment::self->setPageGoto(PageLog(PageEnum::Page_Btn, "修复", LogmentPathEnum::Path_RepairTip));
    OpenRepair(StripRoleType(), CurrentRole());
}

void RoleBtnStrip::OpenRepair(RoleType type, int roleI) {
    PanelRepairTips::OpenPanel(type, roleI);
}

// Saves before the redraw, and the redraw happens even without Data.
void RoleBtnStrip::consumeRepair() {
    if (Data* d = Data::self) d->SetSaveData();
    updatePanelDetials();
}
