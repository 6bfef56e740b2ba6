/*
 * Packs the reason, target, cost and used item of one item use into a value; Get only forwards to
 * the constructor, so both routes give the same result.
 */
#include "game/services/LogData.h"

LogData::LogData(ItemTypeEnum itemTypeEnum_, int forItemId_, int costNum_, CostTypeEnum costTypeNum_, int useItemId_)
    : itemTypeEnum(itemTypeEnum_), forItemId(forItemId_), costNum(costNum_), costTypeNum(costTypeNum_),
      useItemId(useItemId_) {}

LogData LogData::Get(ItemTypeEnum itemTypeEnum, int forItemId, int costNum, CostTypeEnum costTypeNum, int useItemId) {
    return LogData(itemTypeEnum, forItemId, costNum, costTypeNum, useItemId);
}
