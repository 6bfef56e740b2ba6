#pragma once

// What a consumption was paid with.
enum class CostTypeEnum {
    Cost_Diamond = 1,
    Cost_Coins = 2,
};
