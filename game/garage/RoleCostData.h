#pragma once
#include "engine/core/Behaviour.h"
#include "game/core/Constant.h"
#include "game/core/RoleType.h"
#include "game/garage/RoleCost.h"
#include "game/shop/CostDatas.h"

#include <optional>
#include <vector>

// One repair price band: the price of a repair when less than repairPercent of the durability is left.
struct RepairCostData {
    int repairPercent = 0;
    Constant::T_IitemType costType = Constant::T_IitemType::Coins;
    int costNum = 0;
};
using RepairCost = RepairCostData;

// One role's attack and combat-power coefficients.
struct RoleProperty {
    // Index of the star picture and of the level text slot of the rank widget.
    int starLv = 0;
    int baseAttack = 0;
    int attackWithLevel = 0;
    float fightMulitpleWithHp = 0.f;
    float fightMulitpleWithAttack = 0.f;
};

// The balance tables of the garage roles: level cap, level-up, maximum-level and purchase prices, repair bands
// and the coefficients of attack and combat power. Content only; nothing writes them at run time.
class RoleCostData : public eng::Behaviour {
public:
    static RoleCostData* self;

    // Tested in order: the first band below the durability left prices the repair.
    std::vector<RepairCostData> repairCost;
    int MaxLevel = 10;
    CostDatas maxLevelCost;
    std::vector<RoleProperty> tankProperty;
    std::vector<RoleProperty> planeProperty;
    std::vector<RoleCost> buyTankCost;
    std::vector<RoleCost> buyPlaneCost;
    // Price of one level-up by the current level; past the end the last row holds.
    std::vector<CostDatas> upLVCost;
    // The same on the carrier-billing channel.
    std::vector<CostDatas> upLVCost_CT;

    void Awake() override;
    void OnDestroy() override;

    // baseAttack + lv * attackWithLevel; 0 for a role the tables do not have.
    int getRoleAttack(RoleType roleType, int roleI, int lv) const;
    // Combat power: attack and HP weighted in single precision, truncated toward zero.
    int getRoleFight(RoleType roleType, int roleI, int lv) const;
    // The price of going from level lv to lv + 1; an empty cost without a table.
    CostDatas GetRoleUpLVCost(int lv) const;
    // The price of a repair at `percent` of the durability left; none at 100 and where no band applies.
    std::optional<CostDatas> getRepairCost(int percent) const;

    // The coefficient row and the purchase price of a role; null past the end of the tables.
    const RoleProperty* GetRoleProperty(RoleType roleType, int roleI) const;
    const RoleCost* GetRoleCost(RoleType roleType, int roleI) const;
};
