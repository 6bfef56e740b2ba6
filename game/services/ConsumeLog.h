#pragma once
#include "game/services/CostTypeEnum.h"
#include "game/services/ItemTypeEnum.h"
#include "game/services/LogmentItemEnum.h"

#include <string>

// A consumption record (log type 2): currency or items spent, and what for.
class ConsumeLog {
public:
    ConsumeLog(LogmentItemEnum ItemId, CostTypeEnum consumeCardNum, int ConsumeNum, ItemTypeEnum ConsumeType,
               int ConsumeItemLevel);
    ConsumeLog(int ItemId, CostTypeEnum consumeCardNum, int ConsumeNum, ItemTypeEnum ConsumeType);
    // The used item goes into the text; the role level still follows ItemId.
    ConsumeLog(int ItemId, CostTypeEnum consumeCardNum, int ConsumeNum, ItemTypeEnum ConsumeType, int useItemId);

    int itemID = 0;
    int capterLevel = 0;
    int capterMaxLevel = 0;
    int ConsumeCardNum = 0;
    int consumeDiamond = 0;
    // ConsumeType, the item (or used item), its level, 0, the role level and 1, joined by "_".
    std::string consumeItem;

    // Kept beside the text so readers need not parse it.
    ItemTypeEnum consumeType = ItemTypeEnum::Item_Buy;
    int consumeItemLevel = 1;

    std::string ToString() const;

private:
    void Fill(int itemId, CostTypeEnum card, int num, ItemTypeEnum type, int textItemId, int level);
};
