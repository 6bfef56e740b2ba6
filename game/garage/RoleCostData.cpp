#include "game/garage/RoleCostData.h"

RoleCostData* RoleCostData::self = nullptr;

void RoleCostData::Awake() {
    self = this;
}

void RoleCostData::OnDestroy() {
    if (self == this) self = nullptr;
}

CostDatas RoleCostData::GetRoleUpLVCost(int lv) const {
    if (upLvCost.empty()) return {};
    if (lv < 0) lv = 0;
    if (lv >= static_cast<int>(upLvCost.size())) lv = static_cast<int>(upLvCost.size()) - 1;
    return upLvCost[lv];
}
