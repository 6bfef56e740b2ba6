/*
 * Builds a consumption record: three constructors feed one Fill, which snapshots the chapter
 * progress and composes the underscore-joined text. They differ in the item the text names and in
 * the item level, which is 1 unless given.
 */
#include "game/services/ConsumeLog.h"

#include "game/core/Data.h"
#include "game/services/Logment.h"
#include "game/services/LogmentMgr.h"

// An enum as first argument makes the fifth the item's level; with an int first, the fifth is the
// used item instead.
ConsumeLog::ConsumeLog(LogmentItemEnum ItemId, CostTypeEnum consumeCardNum, int ConsumeNum, ItemTypeEnum ConsumeType,
                       int ConsumeItemLevel) {
    const int id = static_cast<int>(ItemId);
    Fill(id, consumeCardNum, ConsumeNum, ConsumeType, id, ConsumeItemLevel);
}

ConsumeLog::ConsumeLog(int ItemId, CostTypeEnum consumeCardNum, int ConsumeNum, ItemTypeEnum ConsumeType) {
    Fill(ItemId, consumeCardNum, ConsumeNum, ConsumeType, ItemId, 1);
}

ConsumeLog::ConsumeLog(int ItemId, CostTypeEnum consumeCardNum, int ConsumeNum, ItemTypeEnum ConsumeType,
                       int useItemId) {
    Fill(ItemId, consumeCardNum, ConsumeNum, ConsumeType, useItemId, 1);
}

void ConsumeLog::Fill(int itemId, CostTypeEnum card, int num, ItemTypeEnum type, int textItemId, int level) {
    itemID = itemId;
    capterLevel = Logment::GetChapterLevel();
    ConsumeCardNum = static_cast<int>(card);
    consumeDiamond = num;
    capterMaxLevel = Logment::GetChapterMaxLevel();
    consumeType = type;
    consumeItemLevel = level;
    // A role item reports the level of the role selected now of its kind, whichever role the item names.
    int roleLevel = Logment::GetCurTankLevel();
    if (const std::optional<Role> role = LogmentMgr::GetLogmentItemRole(itemId);
        role && role->roleType == RoleType::T_Plane) {
        const Data* d = Data::self;
        // For a plane the tank's level must not leak through, so it starts again at 0 and stays
        // there when there is no save data or the selected index lies outside the saved list.
        roleLevel = 0;
        if (d && d->curFollowCI >= 0 && d->curFollowCI < static_cast<int>(d->_saveFollowC.size()))
            roleLevel = d->_saveFollowC[d->curFollowCI].level;
    }
    // A type numbered 2, text item 5, item level 1 and role level 7 give "2_5_1_0_7_1".
    consumeItem = std::to_string(static_cast<int>(type)) + "_" + std::to_string(textItemId) + "_" +
                  std::to_string(level) + "_0_" + std::to_string(roleLevel) + "_1";
}

std::string ConsumeLog::ToString() const {
    return "ConsumeLog itemID=" + std::to_string(itemID) + " capterLevel=" + std::to_string(capterLevel) +
           " capterMaxLevel=" + std::to_string(capterMaxLevel) + " ConsumeCardNum=" + std::to_string(ConsumeCardNum) +
           " consumeDiamond=" + std::to_string(consumeDiamond) + " consumeItem=" + consumeItem;
}
