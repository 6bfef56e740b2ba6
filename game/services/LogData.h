#pragma once
#include "game/services/CostTypeEnum.h"
#include "game/services/ItemTypeEnum.h"

// What an item use was for, handed to the item use so it can log itself.
class LogData {
public:
    LogData() = default;
    LogData(ItemTypeEnum itemTypeEnum, int forItemId, int costNum, CostTypeEnum costTypeNum, int useItemId);
    static LogData Get(ItemTypeEnum itemTypeEnum, int forItemId, int costNum, CostTypeEnum costTypeNum, int useItemId);

    ItemTypeEnum itemTypeEnum = ItemTypeEnum::Item_Buy;
    int forItemId = 0;
    int costNum = 0;
    CostTypeEnum costTypeNum = CostTypeEnum::Cost_Diamond;
    int useItemId = 0;
};
