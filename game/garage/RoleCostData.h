#pragma once
#include "engine/core/Behaviour.h"
#include "game/garage/RoleCost.h"
#include "game/shop/CostDatas.h"

#include <vector>

// The balance table of role prices and the maximum role level.
class RoleCostData : public eng::Behaviour {
public:
    static RoleCostData* self;

    std::vector<RoleCost> buyTankCost;
    std::vector<RoleCost> buyPlaneCost;
    // One row per level step, from level 0 up; past the end the last row holds.
    std::vector<CostDatas> upLvCost;
    CostDatas maxLevelCost;
    int MaxLevel = 10;

    void Awake() override;
    void OnDestroy() override;

    CostDatas GetRoleUpLVCost(int lv) const;
};
