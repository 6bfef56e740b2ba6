#pragma once
#include "game/shop/CostDatas.h"

// The unlock price of one role.
struct RoleCost {
    CostDatas buyRoleCost;
};
