#include "game/services/ConsumeLog.h"

#include "engine/core/GameObject.h"
#include "game/core/Data.h"
#include "game/ui/GamePanel.h"

ConsumeLog::ConsumeLog(LogmentItemEnum ItemId, CostTypeEnum consumeCardNum, int ConsumeNum, ItemTypeEnum ConsumeType,
                       int ConsumeItemLevel) {
    Fill(static_cast<int>(ItemId), consumeCardNum, ConsumeNum, ConsumeType, ConsumeItemLevel);
}

ConsumeLog::ConsumeLog(int ItemId, CostTypeEnum consumeCardNum, int ConsumeNum, ItemTypeEnum ConsumeType) {
    Fill(ItemId, consumeCardNum, ConsumeNum, ConsumeType, 1);
}

void ConsumeLog::Fill(int itemId, CostTypeEnum card, int num, ItemTypeEnum type, int level) {
    itemID = itemId;
    ConsumeCardNum = static_cast<int>(card);
    consumeDiamond = num;
    consumeType = type;
    consumeItemLevel = level;
    int tankLevel = 0;
    // Outside a level there is no chapter level; the endless wave is not known here yet.
    const bool inLevel = GamePanel::self && GamePanel::self->gameObject().activeInHierarchy();
    capterLevel = -9999;
    if (Data* d = Data::self) {
        if (inLevel) capterLevel = d->curGameMode == GameMode::普通模式 ? d->selectChapterI + 1 : 0;
        capterMaxLevel = d->savePassChapterI + 2;
        if (d->curPlayerI >= 0 && d->curPlayerI < static_cast<int>(d->_savePlayers.size()))
            tankLevel = d->_savePlayers[d->curPlayerI].level;
    }
    consumeItem = std::to_string(static_cast<int>(type)) + "_" + std::to_string(itemId) + "_" + std::to_string(level) +
                  "_0_" + std::to_string(tankLevel) + "_1";
}

std::string ConsumeLog::ToString() const {
    return "ConsumeLog itemID=" + std::to_string(itemID) + " capterLevel=" + std::to_string(capterLevel) +
           " capterMaxLevel=" + std::to_string(capterMaxLevel) + " ConsumeCardNum=" + std::to_string(ConsumeCardNum) +
           " consumeDiamond=" + std::to_string(consumeDiamond) + " consumeItem=" + consumeItem;
}
