/*
 * Offers one tank or plane for sale and carries out the purchase. OpenPanel stores the role on the
 * panel and calls ShowDetials, which copies the role's cost into roleCost, decides between
 * fragments and the normal price, and draws the matching widgets and question. BtnBuy then acts on
 * that stored decision and copy instead of working them out again, so ShowDetials has to run after
 * a change of role. Finish closes the prompt and has the matching garage show its details again,
 * while BtnBack only closes.
 */
#include "game/shop/PanelBuyRoleTips.h"

#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "game/core/Constant.h"
#include "game/core/Data.h"
#include "game/garage/PanelSelectPlane.h"
#include "game/garage/PanelSelectTank.h"
#include "game/garage/RoleCostData.h"
#include "game/shop/PaymentData.h"

#include <cmath>

using namespace eng;
using Kind = Constant::T_IitemType;

PanelBuyRoleTips* PanelBuyRoleTips::self = nullptr;

namespace {

void Show(const Ref<GameObject>& go, bool show) {
    if (GameObject* g = go.get()) g->SetActive(show);
}

// Counts as 0 when the save data is absent, the index is negative or the list is too short, so a
// role without an entry simply holds no fragments.
int HeldDebris(RoleType type, int roleI) {
    const Data* d = Data::self;
    if (!d || roleI < 0) return 0;
    const std::vector<int>& list = type == RoleType::T_Tank ? d->tankDebris : d->planeDebris;
    return static_cast<size_t>(roleI) < list.size() ? list[static_cast<size_t>(roleI)] : 0;
}

// The price widgets draw whole yuan; the question shows the full price.
int WholeYuan(float price) {
    // Converting NaN or a float beyond int's range is undefined, so both are caught before the
    // cast. The cast drops the decimals: 12.5 gives 12, while 3.0e9 gives the cap of 2000000000,
    // just under the int maximum.
    if (!std::isfinite(price) || price <= 0.f) return 0;
    return price >= 2.0e9f ? 2000000000 : static_cast<int>(price);
}

} // namespace

void PanelBuyRoleTips::Register(TypeBuilder<PanelBuyRoleTips>& t) {
    t.base<PanelBase>()
        .field("headimg", &PanelBuyRoleTips::headimg)
        .field("roleHeadImg", &PanelBuyRoleTips::roleHeadImg)
        .field("roleName", &PanelBuyRoleTips::roleName)
        .field("buyWord", &PanelBuyRoleTips::buyWord)
        .field("btnBuy", &PanelBuyRoleTips::btnBuy)
        .field("btnBuy_KS", &PanelBuyRoleTips::btnBuy_KS)
        .field("btnBack", &PanelBuyRoleTips::btnBack)
        .field("btnBuyTF", &PanelBuyRoleTips::btnBuyTF)
        .field("buyCon", &PanelBuyRoleTips::buyCon)
        .field("buyCon_KS", &PanelBuyRoleTips::buyCon_KS)
        .field("buyTX", &PanelBuyRoleTips::buyTX)
        .method("BtnBuy", &PanelBuyRoleTips::BtnBuy)
        .method("BtnBack", &PanelBuyRoleTips::BtnBack);
}

void PanelBuyRoleTips::Awake() {
    self = this;
    AddEventListener({btnBack, btnBuyTF});
    SetControlPhoneBack();
}

void PanelBuyRoleTips::OnDestroy() {
    // An older instance that is destroyed late must not clear the pointer to a newer one.
    if (self == this) self = nullptr;
}

bool PanelBuyRoleTips::bePanelActive() {
    return IsShown(self);
}

void PanelBuyRoleTips::OpenPanel(RoleType roleType, int roleI) {
    PanelBuyRoleTips* panel = FindPanel(self, panelName);
    if (!panel) {
        Log::Error("PanelBuyRoleTips: no panel \"", panelName, "\" under the UI canvas; role ", roleI,
                   " is not offered");
        return;
    }
    // The role goes in before ShowDetials, which picks the cost table, name and picture from these
    // two fields.
    panel->roleType = roleType;
    panel->roleI = roleI;
    panel->beBuyUseDebris = false;
    panel->gameObject().SetActive(true);
    panel->ShowDetials();
}

std::string PanelBuyRoleTips::BuyText(const RoleCost& cost, bool withDebris) {
    std::string word = "是否花费";
    if (withDebris) {
        word += std::to_string(cost.costDedirsNum) + Constant::getObjStr(cost.debrisType);
    } else {
        const CostDatas& c = cost.buyRoleCost;
        // Money prices are looked up by SdkId and costNum is ignored; the other kinds print
        // costNum as it stands.
        const std::string amount = c.costType == Kind::RMB ? PaymentData::PriceText(PaymentData::GetPrice(c.SdkId))
                                                           : std::to_string(c.costNum);
        word += amount + Constant::getObjStr(c.costType);
    }
    return word + "购买？";
}

void PanelBuyRoleTips::ShowDetials() {
    const RoleCostData* costs = RoleCostData::self;
    const std::vector<RoleCost>* table =
        costs ? (roleType == RoleType::T_Tank ? &costs->buyTankCost : &costs->buyPlaneCost) : nullptr;
    if (!table || roleI < 0 || static_cast<size_t>(roleI) >= table->size()) {
        Log::Error("PanelBuyRoleTips: no purchase cost for role ", roleI, " in the role cost table");
        // A default cost replaces the one from the previous opening, which would otherwise stay in
        // roleCost and be used for this role.
        roleCost = RoleCost{};
    } else {
        roleCost = (*table)[static_cast<size_t>(roleI)];
    }
    if (Text* name = roleName.get()) {
        const Constant* c = Constant::self;
        name->text = c ? (roleType == RoleType::T_Tank ? c->TankName(roleI) : c->PlaneName(roleI)) : std::string();
    }
    const size_t head = roleType == RoleType::T_Tank ? 1 : 0;
    if (Image* img = roleHeadImg.get(); img && head < headimg.size()) img->sprite = headimg[head];

    // Exactly enough counts: at a cost of 10, holding 10 pays in fragments and holding 9 falls
    // back to the price. This needs the roleCost set above and must come before BuyText, which
    // words the question by it.
    beBuyUseDebris = roleCost.beUseDebris && HeldDebris(roleType, roleI) >= roleCost.costDedirsNum;
    if (beBuyUseDebris) {
        Show(buyCon, false);
        Show(buyCon_KS, false);
        Show(buyTX, true);
    } else {
        Show(buyTX, false);
        const CostDatas& c = roleCost.buyRoleCost;
        const int shown = c.costType == Kind::RMB ? WholeYuan(PaymentData::GetPrice(c.SdkId)) : c.costNum;
        if (ShowCostBtn* b = btnBuy.get()) b->setShowBtn(c.costType, shown);
        if (ShowCostBtn* b = btnBuy_KS.get()) b->setShowBtn(c.costType, shown);
    }
    if (Text* word = buyWord.get()) word->text = BuyText(roleCost, beBuyUseDebris);
}

void PanelBuyRoleTips::OnButtonClick(GameObject* go) {
    PlayBtnBackSound();
    if (go == btnBuyTF.get())
        BtnBuy();
    else if (go == btnBack.get())
        BtnBack();
}

void PanelBuyRoleTips::BtnBuy() {
    Data* d = Data::self;
    if (!d) return;
    if (beBuyUseDebris) {
        // The negative amount takes the fragments away; the role then gains one level.
        d->upateGameSaveData(roleCost.debrisType, -roleCost.costDedirsNum);
        d->UpRoleLv(roleType, roleI, 1);
        Finish();
        return;
    }
    // Finish is passed on as a callback, so this path does not close the prompt itself; the second
    // callback does nothing.
    d->unLockGameRoleBuy(roleType, roleI, BindLive(this, &PanelBuyRoleTips::Finish), [] {});
}

void PanelBuyRoleTips::Finish() {
    gameObject().SetActive(false);
    if (roleType == RoleType::T_Tank) {
        if (PanelSelectTank::bePanelActive()) PanelSelectTank::self->showDetials(false);
    } else if (PanelSelectPlane::bePanelActive()) {
        PanelSelectPlane::self->showDetials(false);
    }
}

void PanelBuyRoleTips::BtnBack() {
    gameObject().SetActive(false);
}
