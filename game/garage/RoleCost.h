#pragma once
#include "game/core/Constant.h"
#include "game/shop/CostDatas.h"

// The purchase price of one role, and whether fragments can unlock it instead.
struct RoleCost {
    CostDatas buyRoleCost;
    bool beUseDebris = false;
    // The fragment kind spent on a fragment unlock (4 to 7) and how many it takes.
    Constant::T_IitemType debrisType = Constant::T_IitemType::Debris_Role1_3_TTC;
    int costDedirsNum = 0;
};
