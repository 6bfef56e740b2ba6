#include "game/garage/GarageTypes.h"

#include "engine/core/TypeBuilder.h"
#include "engine/core/TypeRegistry.h"
#include "game/garage/RoleCostData.h"

using namespace eng;

void RegisterGarageTypes() {
    TypeRegistry::Register<CostDatas>("CostDatas", [](TypeBuilder<CostDatas>& t) {
        t.field("costType", &CostDatas::costType)
            .field("SdkId", &CostDatas::SdkId)
            .field("costNum", &CostDatas::costNum);
    });
    TypeRegistry::Register<RoleCost>("RoleCost", [](TypeBuilder<RoleCost>& t) {
        t.field("buyRoleCost", &RoleCost::buyRoleCost)
            .field("beUseDebris", &RoleCost::beUseDebris)
            .field("debrisType", &RoleCost::debrisType)
            .field("costDedirsNum", &RoleCost::costDedirsNum);
    });
    TypeRegistry::Register<RoleProperty>("RoleProperty", [](TypeBuilder<RoleProperty>& t) {
        t.field("starLv", &RoleProperty::starLv)
            .field("baseAttack", &RoleProperty::baseAttack)
            .field("attackWithLevel", &RoleProperty::attackWithLevel)
            .field("fightMulitpleWithHp", &RoleProperty::fightMulitpleWithHp)
            .field("fightMulitpleWithAttack", &RoleProperty::fightMulitpleWithAttack);
    });
    TypeRegistry::Register<RepairCostData>("RepairCostData", [](TypeBuilder<RepairCostData>& t) {
        t.field("repairPercent", &RepairCostData::repairPercent)
            .field("costType", &RepairCostData::costType)
            .field("costNum", &RepairCostData::costNum);
    });
    TypeRegistry::Register<RoleCostData>("RoleCostData", [](TypeBuilder<RoleCostData>& t) {
        t.field("repairCost", &RoleCostData::repairCost)
            .field("MaxLevel", &RoleCostData::MaxLevel)
            .field("maxLevelCost", &RoleCostData::maxLevelCost)
            .field("tankProperty", &RoleCostData::tankProperty)
            .field("planeProperty", &RoleCostData::planeProperty)
            .field("buyTankCost", &RoleCostData::buyTankCost)
            .field("buyPlaneCost", &RoleCostData::buyPlaneCost)
            .field("upLVCost", &RoleCostData::upLVCost)
            .field("upLVCost_CT", &RoleCostData::upLVCost_CT);
    });
}
