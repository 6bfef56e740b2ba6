#pragma once
#include "engine/core/Behaviour.h"
#include "game/core/Constant.h"
#include "game/garage/RoleCost.h"
#include "game/shop/CostDatas.h"

#include <vector>

// One row of the repair table: the price of a repair when less than repairPercent of the durability is left.
struct RepairCost {
    int repairPercent = 0;
    Constant::T_IitemType costType = Constant::T_IitemType::Coins;
    int costNum = 0;
};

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
    // Repair prices by durability left; the last row is the full repair.
    std::vector<RepairCost> repairCost;

    void Awake() override;
    void OnDestroy() override;

    CostDatas GetRoleUpLVCost(int lv) const;
};
