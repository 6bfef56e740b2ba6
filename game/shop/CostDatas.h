#pragma once
#include "game/core/Constant.h"

// One cost: its kind, the pay point used when the kind is real money, and the amount.
struct CostDatas {
    Constant::T_IitemType costType = Constant::T_IitemType::Coins;
    int SdkId = 0;
    int costNum = 0;

    friend bool operator==(const CostDatas&, const CostDatas&) = default;
};
