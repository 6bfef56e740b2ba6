#include "game/core/ItemManager.h"

#include "engine/core/Log.h"
#include "engine/store/PlayerPrefs.h"
#include "game/services/ConsumeLog.h"
#include "game/services/Logment.h"

#include <string>

using namespace eng;

ItemManager* ItemManager::GetInstance = nullptr;

void ItemManager::Awake() {
    GetInstance = this;
}

void ItemManager::OnDestroy() {
    if (GetInstance == this) GetInstance = nullptr;
}

Item* ItemManager::GetItem(int id) {
    auto it = ItemDataList.find(id);
    return it == ItemDataList.end() ? nullptr : &it->second;
}

void ItemManager::AddItem(int id, int count) {
    Item* item = GetItem(id);
    if (!item) {
        Log::Warning("ItemManager: item ", id, " is not in the catalogue");
        return;
    }
    item->Count += count;
    SaveItem(id);
}

bool ItemManager::UseItem(int id, int count, LogData* logData) {
    Item* item = GetItem(id);
    if (!item || item->Count < count) return false;
    item->Count -= count;
    SaveItem(id);
    if (logData && Logment::self)
        Logment::self->setConsumeLog(
            ConsumeLog(logData->forItemId, logData->costTypeNum, count, logData->itemTypeEnum));
    return true;
}

void ItemManager::SaveItem(int id) {
    const Item* item = GetItem(id);
    if (!item) return;
    PlayerPrefs::SetInt("Item" + std::to_string(id) + "_Count", item->Count);
    PlayerPrefs::SetInt("Item" + std::to_string(id) + "_Level", item->Level);
}
