/*
 * Builds a catalogue keyed by pay point from the analytics rows and turns a bought pay point into
 * goods. Until Initdata has filled it, Find gives null, GetPrice gives 0 and currency packs are
 * refused. Gifts and VIP tiers are handed to their panels, while roles and currency go straight to
 * Data.
 */
#include "game/shop/PaymentData.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/Data.h"
#include "game/services/LogmentMgr.h"
#include "game/shop/PanelGameShop.h"
#include "game/shop/PanelGiftRole1CJ.h"
#include "game/shop/PanelGiftRole2WD.h"
#include "game/shop/PanelGiftSpecialGold.h"
#include "game/shop/PanelGiftVSTLW.h"
#include "game/shop/PanelGiftYSQ.h"
#include "game/shop/PanelVip.h"

#include <climits>
#include <cmath>
#include <cstdio>

PaymentData* PaymentData::self = nullptr;
std::vector<std::pair<int, int>> PaymentData::grants;

namespace {

using Kind = Constant::T_IitemType;

// num times the pack's amount, held inside int.
int PackAmount(const PaymentItem& item, int num) {
    // Widened before the sum and product: 3 packs of 1000000000 make 3000000000, which is cut to
    // 2147483647 instead of wrapping.
    const long long v = static_cast<long long>(num) * (static_cast<long long>(item.nums) + item.ex_nums);
    return v > INT_MAX ? INT_MAX : v < INT_MIN ? INT_MIN : static_cast<int>(v);
}

void GrantRole(RoleType type, int roleI) {
    Data* d = Data::self;
    if (!d) return;
    const Data::SavePlayer* rec = d->GetSavePlayer(type, roleI);
    // Only a role still at level 0 is raised, so a repeated grant changes nothing.
    if (rec && rec->level == 0) d->UpRoleLv(type, roleI, 1);
}

void GrantCurrency(int sdkId, Kind kind, int num) {
    Data* d = Data::self;
    if (!d) return;
    const PaymentItem* item = PaymentData::Find(sdkId);
    // The pack size comes from the catalogue alone, so without an entry there is no amount to
    // grant.
    if (!item) {
        eng::Log::Error("PaymentData: pay point ", sdkId, " is not in the catalogue (AllDatas/Items); nothing granted");
        return;
    }
    d->upateGameSaveData(kind, PackAmount(*item, num));
}

} // namespace

void PaymentData::Awake() {
    self = this;
    eng::Object::DontDestroyOnLoad(&gameObject());
    // The tables were read before this catalogue woke: build it now instead of when they are read.
    if (LogmentMgr::self && LogmentMgr::self->tablesRead) Initdata();
}

void PaymentData::OnDestroy() {
    if (self == this) self = nullptr;
}

void PaymentData::Initdata() {
    // Both containers are emptied before the tables are checked, so missing tables leave an empty
    // catalogue, not a stale one.
    paymentItems.clear();
    DicData.clear();
    if (!LogmentMgr::self) {
        eng::Log::Warning("PaymentData: no analytics tables; the catalogue is empty");
        return;
    }
    for (const LogmentData& row : LogmentMgr::self->logmentItemData) {
        if (row.sdkID <= 0) continue;
        PaymentItem item;
        item.sdkId = row.sdkID;
        item.Price = row.Price;
        item.itemID = row.itemId;
        item.nums = row.nums;
        item.name = row.itemName;
        if (!DicData.emplace(item.sdkId, item).second) {
            eng::Log::Warning("PaymentData: pay point ", item.sdkId, " is sold twice (item ", item.itemID,
                              "); the first row is kept");
            continue;
        }
        // The map already holds its own copy, so the item can be moved from here.
        paymentItems.push_back(std::move(item));
    }
}

const PaymentItem* PaymentData::Find(int sdkId) {
    if (!self) return nullptr;
    auto it = self->DicData.find(sdkId);
    // Points into DicData, so the result must not be kept across another Initdata.
    return it == self->DicData.end() ? nullptr : &it->second;
}

float PaymentData::GetPrice(int sdkId) {
    const PaymentItem* item = Find(sdkId);
    return item ? item->Price : 0.f;
}

void PaymentData::BuyPaymentItem(int paymentSDKId, int num) {
    // Drops the oldest record at 64 entries. The new one is added before the switch, so pay points
    // that grant nothing here are recorded too.
    if (grants.size() >= kKeptGrants) grants.erase(grants.begin());
    grants.emplace_back(paymentSDKId, num);
    Data* d = Data::self;
    switch (paymentSDKId) {
    case SDKId_Gift_CJHT_30:
        PanelGiftRole1CJ::BuyBack();
        break;
    case SDKId_Gift_WDBS_30:
        PanelGiftRole2WD::BuyBack();
        break;
    case SDKId_Gift_VSTLW_01:
        PanelGiftVSTLW::BuyBack();
        break;
    case SDKId_Tank4:
        GrantRole(RoleType::T_Tank, 3);
        break;
    case SDKId_Tank5:
        GrantRole(RoleType::T_Tank, 4);
        break;
    case SDKId_Plane4:
        GrantRole(RoleType::T_Plane, 3);
        break;
    case SDKId_Plane5:
        GrantRole(RoleType::T_Plane, 4);
        break;
    case SDKId_Coin_6:
    case SDKId_Coin_18:
        GrantCurrency(paymentSDKId, Kind::Coins, num);
        break;
    case SDKId_Diamond_6:
    case SDKId_Diamond_12:
    case SDKId_Diamond_20:
    case SDKId_Diamond_2:
        GrantCurrency(paymentSDKId, Kind::Diamonds, num);
        break;
    case SDKId_Gift_YSQ_20:
        PanelGiftYSQ::BuyBack();
        break;
    case SDKID_Pay001:
        // The amounts are fixed here, so this pack needs no catalogue entry.
        if (d) {
            d->saveBuyGift_001 = true;
            d->upateGameSaveData(Kind::Diamonds, 5);
            d->upateGameSaveData(Kind::Coins, 5000);
            d->SetSaveData();
        }
        break;
    case SDKId_Gift_HJRYJL_30:
        PanelGiftSpecialGold::BuyBack();
        break;
    case SDKId_VIP1:
        PanelVip::BuyVip(0);
        break;
    case SDKId_VIP2:
        PanelVip::BuyVip(1);
        break;
    case SDKId_VIP3:
        PanelVip::BuyVip(2);
        break;
    default:
        // The one-click maximum level, the other roles and the month cards are granted by their callers.
        break;
    }
    // Runs after every pay point, since a purchase can change what an open shop lists.
    if (PanelGameShop::bePanelActive()) PanelGameShop::self->ShowGiftScrollView();
}

// Works in whole fen to hide float error: 0.1f becomes 10 fen, is written as "10" after the point
// and trimmed to "0.1".
std::string PaymentData::PriceText(float yuan) {
    if (!std::isfinite(yuan)) return "0";
    // Prices are whole fen: round there, then drop the zeros a decimal does not need.
    const double fen = std::round(static_cast<double>(yuan) * 100.0);
    // Below this bound a double holds whole numbers exactly and the cast to long long is in range.
    if (std::fabs(fen) > 9.0e15) return "0";
    const long long f = static_cast<long long>(fen);
    const long long whole = f / 100;
    long long part = f % 100;
    // Division drops the sign when the whole part is 0: -50 fen gives whole 0 and part -50, so the
    // minus is added by hand for "-0.5".
    std::string out = (f < 0 && whole == 0) ? "-" : "";
    out += std::to_string(whole);
    if (part < 0) part = -part;
    if (part == 0) return out;
    char buf[4];
    // Padding keeps 5 fen as "05", giving "0.05" and not "0.5".
    std::snprintf(buf, sizeof buf, "%02lld", part);
    std::string frac = buf;
    if (frac.back() == '0') frac.pop_back();
    return out + "." + frac;
}
