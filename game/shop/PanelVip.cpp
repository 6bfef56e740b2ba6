/*
 * Sells the VIP tiers and grants what they contain. A purchase goes from Buy or an outside caller
 * to BuyTier, which starts the payment; on success BuyVip makes the grant and saves it, the charge
 * is recorded, and the caller's follow-up runs. The panel has two modes, told apart by
 * beGameSuccessPop: opened plainly it just closes, while opened after a won level it pauses the
 * game and exitPanel must resume it and carry on with the win. kTierTable ties a tier's index to
 * its payment and contents.
 */
#include "game/shop/PanelVip.h"

#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "game/core/Data.h"
#include "game/core/TimeScale.h"
#include "game/garage/PanelGameSuccess.h"
#include "game/level/PanelStoryDialog.h"
#include "game/services/ChargeLog.h"
#include "game/services/Logment.h"
#include "game/services/Payment.h"
#include "game/shop/PanelGameShop.h"
#include "game/shop/PaymentData.h"

#include <climits>
#include <cstdint>

using namespace eng;

PanelVip* PanelVip::self = nullptr;
std::vector<int> PanelVip::grants;

namespace {

void Show(const Ref<GameObject>& go, bool show) {
    if (GameObject* g = go.get()) g->SetActive(show);
}

// What one tier sells: its payment point, its display name, the role it unlocks and the diamonds
// it adds.
struct Tier {
    int payPoint;
    const char* word;
    RoleType roleType;
    int roleI;
    int diamonds;
};

// The position is the tier number. TierOwned and BuyVip map 0, 1 and 2 to saveVip1, saveVip2 and
// saveVip3 by hand, so reordering the rows would grant one tier and mark another as owned.
constexpr Tier kTierTable[PanelVip::kTiers] = {
    {PaymentData::SDKId_VIP1, "黄金特权", RoleType::T_Plane, 1, 20},
    {PaymentData::SDKId_VIP2, "钻石特权", RoleType::T_Tank, 4, 100},
    {PaymentData::SDKId_VIP3, "至尊特权", RoleType::T_Tank, 5, 300},
};

// Guards the table lookups below; an index outside it yields 0, an empty word or false there.
bool ValidTier(int tier) {
    return tier >= 0 && tier < PanelVip::kTiers;
}

} // namespace

void PanelVip::Register(TypeBuilder<PanelVip>& t) {
    t.base<PanelBase>()
        .field("btnBack", &PanelVip::btnBack)
        .field("btnHVip1", &PanelVip::btnHVip1)
        .field("btnHVip2", &PanelVip::btnHVip2)
        .field("hVip1Already", &PanelVip::hVip1Already)
        .field("hVip2Already", &PanelVip::hVip2Already)
        .field("vip1AllCostNum", &PanelVip::vip1AllCostNum)
        .field("vip2AllCostNum", &PanelVip::vip2AllCostNum)
        .method("BtnBack", &PanelVip::BtnBack);
}

void PanelVip::Awake() {
    self = this;
    AddEventListener({btnBack, btnHVip1, btnHVip2});
    SetControlPhoneBack();
}

void PanelVip::Start() {
    // The digit widgets draw whole yuan.
    if (SpriteNumber* n = vip1AllCostNum.get()) n->setNumber(PaymentData::GetPrice(PaymentData::SDKId_VIP1));
    if (SpriteNumber* n = vip2AllCostNum.get()) n->setNumber(PaymentData::GetPrice(PaymentData::SDKId_VIP2));
}

void PanelVip::OnDestroy() {
    if (self == this) self = nullptr;
}

bool PanelVip::bePanelActive() {
    return IsShown(self);
}

int PanelVip::TierPayPoint(int tier) {
    return ValidTier(tier) ? kTierTable[tier].payPoint : 0;
}

std::string PanelVip::TierWord(int tier) {
    return ValidTier(tier) ? kTierTable[tier].word : "";
}

bool PanelVip::TierOwned(int tier) {
    const Data* d = Data::self;
    if (!d || !ValidTier(tier)) return false;
    return tier == 0 ? d->saveVip1 : tier == 1 ? d->saveVip2 : d->saveVip3;
}

// Grants a tier without asking whether it is already owned, so a second call would add the
// diamonds again. The ownership check sits in BuyTier, before the payment.
void PanelVip::BuyVip(int index) {
    Data* d = Data::self;
    if (ValidTier(index) && d) {
        // Keeps the latest kKeptGrants entries by dropping the oldest before adding.
        if (grants.size() >= kKeptGrants) grants.erase(grants.begin());
        grants.push_back(index);
        const Tier& tier = kTierTable[index];
        // Unlocks the role only from level 0. A player who already has it keeps the level reached
        // and gets no extra one.
        if (Data::SavePlayer* rec = d->GetSavePlayer(tier.roleType, tier.roleI); rec && rec->level == 0)
            d->UpRoleLv(tier.roleType, tier.roleI, 1);
        // Summed in 64 bits and capped: 2147483600 diamonds plus 100 would overflow int and
        // instead become 2147483647.
        d->saveDiamond = static_cast<int>(
            std::min<int64_t>(static_cast<int64_t>(d->saveDiamond) + tier.diamonds, static_cast<int64_t>(INT_MAX)));
        (index == 0 ? d->saveVip1 : index == 1 ? d->saveVip2 : d->saveVip3) = true;
        d->SetSaveData();
        if (index == 1) d->beChangeRole1 = true;
    } else if (ValidTier(index)) {
        Log::Error("PanelVip: no game state; VIP tier ", index, " is not granted");
    }
    // An open shop redraws its gift list, so that it reflects the tier just granted.
    if (PanelGameShop::bePanelActive()) PanelGameShop::self->ShowGiftScrollView();
}

// Refuses an unknown or owned tier before any payment starts; after is then not called. On success
// it runs last, when the grant is already visible to it.
void PanelVip::BuyTier(int tier, std::function<void()> after) {
    if (!ValidTier(tier) || TierOwned(tier)) return;
    const int payPoint = TierPayPoint(tier);
    Payment::SetBuy(payPoint, [tier, payPoint, after = std::move(after)] {
        BuyVip(tier);
        if (Logment::self) Logment::self->setCharge(ChargeLog(payPoint, 1));
        if (after) after();
    });
}

// Continues the flow of a won level: the chapter's closing dialog if there is one to show,
// otherwise the success panel directly. The dialog's return value decides, so one of the two is
// always asked to open.
void PanelVip::GoOnWithTheWin() {
    const int chapter = Data::self ? Data::self->selectChapterI : 0;
    if (!PanelStoryDialog::OpenPanel(chapter, DialogPath::Path_ChapterEnd)) PanelGameSuccess::OpenPanel();
}

void PanelVip::OpenPanel(bool gamesuccesspop) {
    if (PanelVip* panel = FindPanel(self, panelName))
        panel->openPanel(gamesuccesspop);
    else
        Log::Error("PanelVip: no panel \"", panelName, "\" under the UI canvas");
}

// The pause is taken only in the win mode, and exitPanel releases it under the same flag. Opening
// with true and hiding the panel by another way would leave the game paused.
void PanelVip::openPanel(bool gamesuccesspop) {
    gameObject().SetActive(true);
    beGameSuccessPop = gamesuccesspop;
    ShowDetials();
    if (beGameSuccessPop) TimeScale::SetPause(true);
}

// Swaps each buy button for its owned mark. The third tier has no button on this panel.
void PanelVip::ShowDetials() {
    const Data* d = Data::self;
    const bool vip1 = d && d->saveVip1;
    const bool vip2 = d && d->saveVip2;
    Show(btnHVip1, !vip1);
    Show(hVip1Already, vip1);
    Show(btnHVip2, !vip2);
    Show(hVip2Already, vip2);
}

void PanelVip::OnButtonClick(GameObject* go) {
    PlayBtnBackSound();
    if (go == btnBack.get())
        BtnBack();
    else if (go == btnHVip1.get())
        Buy(0);
    else if (go == btnHVip2.get())
        Buy(1);
}

void PanelVip::Buy(int tier) {
    // The payment may finish after the panel is gone, so the follow-up holds a Ref and checks it.
    // In the win mode a purchase also closes the panel and moves on; otherwise it stays open with
    // the marks updated.
    BuyTier(tier, [live = Ref<PanelVip>(this)] {
        PanelVip* panel = live.get();
        if (!panel) return;
        panel->ShowDetials();
        if (panel->beGameSuccessPop) panel->exitPanel();
    });
}

void PanelVip::exitPanel() {
    gameObject().SetActive(false);
    if (!beGameSuccessPop) return;
    // Cleared before the win continues, so a second call to exitPanel neither touches the pause
    // again nor opens the next panel twice.
    beGameSuccessPop = false;
    TimeScale::SetPause(false);
    GoOnWithTheWin();
}

void PanelVip::BtnBack() {
    exitPanel();
}
