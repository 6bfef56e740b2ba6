/*
 * Answers price and strength questions from the balance tables: role rows are picked by type and
 * index, level-up prices by level, repair prices by the durability left. Code elsewhere reaches
 * the tables through self, which is set on waking and cleared on destruction. Combat power builds
 * on the attack figure computed here and takes its health part from Data.
 */
#include "game/garage/RoleCostData.h"

#include "game/core/Data.h"
#include "game/services/Payment.h"

RoleCostData* RoleCostData::self = nullptr;

namespace {

// The pointer leads into the table itself, so it holds only while that vector is not resized.
template <class T> const T* At(const std::vector<T>& rows, int i) {
    return i >= 0 && i < static_cast<int>(rows.size()) ? &rows[i] : nullptr;
}

// 64-bit on the way, clamped into int: a table with large numbers never wraps.
int Clamped(long long v) {
    if (v > INT32_MAX) return INT32_MAX;
    if (v < INT32_MIN) return INT32_MIN;
    return static_cast<int>(v);
}

} // namespace

void RoleCostData::Awake() {
    self = this;
}

void RoleCostData::OnDestroy() {
    // A newer instance may have claimed self already; destroying the older one must leave that
    // pointer alone.
    if (self == this) self = nullptr;
}

const RoleProperty* RoleCostData::GetRoleProperty(RoleType roleType, int roleI) const {
    if (roleType == RoleType::T_Tank) return At(tankProperty, roleI);
    if (roleType == RoleType::T_Plane) return At(planeProperty, roleI);
    return nullptr;
}

const RoleCost* RoleCostData::GetRoleCost(RoleType roleType, int roleI) const {
    if (roleType == RoleType::T_Tank) return At(buyTankCost, roleI);
    if (roleType == RoleType::T_Plane) return At(buyPlaneCost, roleI);
    return nullptr;
}

int RoleCostData::getRoleAttack(RoleType roleType, int roleI, int lv) const {
    const RoleProperty* p = GetRoleProperty(roleType, roleI);
    if (!p) return 0;
    return Clamped(static_cast<long long>(p->baseAttack) + static_cast<long long>(lv) * p->attackWithLevel);
}

int RoleCostData::getRoleFight(RoleType roleType, int roleI, int lv) const {
    const RoleProperty* p = GetRoleProperty(roleType, roleI);
    if (!p) return 0;
    long long hp = 0;
    if (Data::self)
        if (const Data::PlayerProperty* base = Data::self->GetPlayerProperty(roleType, roleI))
            hp = static_cast<long long>(base->BaseHp) + static_cast<long long>(lv) * base->HpAddWithLevel;
    const int attack = getRoleAttack(roleType, roleI, lv);
    const float a = p->fightMulitpleWithAttack * static_cast<float>(attack);
    const float h = p->fightMulitpleWithHp * static_cast<float>(Clamped(hp));
    const float sum = a + h;
    // A NaN or an out-of-range power is no number to cast.
    if (!(sum > -2147483520.f)) return sum != sum ? 0 : INT32_MIN;
    // 2147483520 is the largest float below 2^31, the first value an int cannot hold.
    if (sum >= 2147483520.f) return INT32_MAX;
    return static_cast<int>(sum);
}

CostDatas RoleCostData::GetRoleUpLVCost(int lv) const {
    if (upLVCost.empty()) return {};
    if (lv >= 0 && lv < static_cast<int>(upLVCost.size())) {
        // A carrier-billing table shorter than the ordinary one falls back to the ordinary row for
        // the levels it lacks.
        if (Payment::GetIsCT() && lv < static_cast<int>(upLVCost_CT.size())) return upLVCost_CT[lv];
        return upLVCost[lv];
    }
    if (lv < 0) return upLVCost.front();
    return upLVCost.back();
}

std::optional<CostDatas> RoleCostData::getRepairCost(int percent) const {
    if (percent >= 100) return std::nullopt;
    CostDatas cost;
    for (const RepairCostData& band : repairCost) {
        // The order of the bands matters. With 60, 30 and 0 in that order, 45 percent left passes
        // over 60 and pays the 30 band; in rising order the 0 band would price every repair above
        // 0 percent.
        if (band.repairPercent < percent) {
            cost.costType = band.costType;
            cost.costNum = band.costNum;
            return cost;
        }
    }
    // A fully broken role pays the last band.
    if (percent <= 0 && !repairCost.empty()) {
        cost.costType = repairCost.back().costType;
        cost.costNum = repairCost.back().costNum;
        return cost;
    }
    return std::nullopt;
}
