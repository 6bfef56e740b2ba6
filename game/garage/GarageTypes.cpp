/*
 * Registers the garage's cost and property data, then its button strips and panels, in a single
 * call. The data structs list their fields here through lambdas, each tying a text key to a member
 * pointer. The behaviours that follow are given by name alone.
 */
#include "game/garage/GarageTypes.h"

#include "engine/core/TypeBuilder.h"
#include "engine/core/TypeRegistry.h"
#include "game/garage/PanelPlaneUpdate.h"
#include "game/garage/PanelRoleUpdate.h"
#include "game/garage/PanelSelectPlane.h"
#include "game/garage/PanelSelectRole.h"
#include "game/garage/PanelSelectTank.h"
#include "game/garage/PanelTankUpdate.h"
#include "game/garage/PlaneBtnContrl.h"
#include "game/garage/PropertyDetials.h"
#include "game/garage/RoleBtnStrip.h"
#include "game/garage/RoleCostData.h"
#include "game/garage/TanksBtnCntrl.h"

using namespace eng;

void RegisterGarageTypes() {
    // A member that is renamed or removed stops this from compiling, but the text key beside it is
    // not checked and has to be changed by hand.
    TypeRegistry::Register<CostDatas>("CostDatas", [](TypeBuilder<CostDatas>& t) {
        t.field("costType", &CostDatas::costType)
            .field("SdkId", &CostDatas::SdkId)
            .field("costNum", &CostDatas::costNum);
    });
    // The keys repeat the members' spelling exactly, as in costDedirsNum here and
    // fightMulitpleWithHp below. Correcting only the text would give the field a different key.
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
    // costType and costNum are keys of CostDatas too; each builder belongs to its own type, so the
    // two sets stay apart.
    TypeRegistry::Register<RepairCostData>("RepairCostData", [](TypeBuilder<RepairCostData>& t) {
        t.field("repairPercent", &RepairCostData::repairPercent)
            .field("costType", &RepairCostData::costType)
            .field("costNum", &RepairCostData::costNum);
    });
    // Tank and plane data sit side by side under separate keys, such as tankProperty and
    // planeProperty. Keep each key with its own member: a swapped pair can still compile, yet
    // would bind one vehicle kind's key to the other's data. The same care applies to upLVCost and
    // upLVCost_CT.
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
    // From here on the text equals the class name, including spellings such as PropertyDetials,
    // TanksBtnCntrl and PlaneBtnContrl.
    TypeRegistry::Register<PropertyDetials>("PropertyDetials");
    TypeRegistry::Register<RoleBtnStrip>("RoleBtnStrip");
    TypeRegistry::Register<TanksBtnCntrl>("TanksBtnCntrl");
    TypeRegistry::Register<PlaneBtnContrl>("PlaneBtnContrl");
    TypeRegistry::Register<PanelSelectRole>("PanelSelectRole");
    TypeRegistry::Register<PanelSelectTank>("PanelSelectTank");
    TypeRegistry::Register<PanelSelectPlane>("PanelSelectPlane");
    TypeRegistry::Register<PanelRoleUpdate>("PanelRoleUpdate");
    TypeRegistry::Register<PanelTankUpdate>("PanelTankUpdate");
    TypeRegistry::Register<PanelPlaneUpdate>("PanelPlaneUpdate");
}
