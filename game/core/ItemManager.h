#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"
#include "game/core/Item.h"
#include "game/services/LogData.h"
#include "game/services/LogmentItemEnum.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

// The catalogue of numbered items (cards, flowers, tickets, ...) with the count and level held of each, kept in
// the store under "Item<id>_Count" and "Item<id>_Level". Writes do not flush the store; the central save does.
//
// The table is "AllDatas/Items" ("AllDatas/Items_ZID" on build channel 3): a document element "ArrayOfItem"
// whose children are the items, each with the child elements itemId, name, sdkID, Count, price, description.
class ItemManager : public eng::Behaviour {
public:
    static ItemManager* GetInstance;

    std::map<int, Item> ItemDataList;
    // The ids in table order.
    std::vector<int> itemIdList;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The resource the catalogue is read from on the current build channel.
    static std::string TablePath();
    // Reads the catalogue; counts and levels start at 0. A table that cannot be read is logged and leaves the
    // catalogue as it was. False in that case.
    bool ReadXml();
    void ReadAllItem();
    void SaveItem(int id);
    void SaveItem(LogmentItemEnum id) { SaveItem(static_cast<int>(id)); }
    void SaveAllItem();
    // Every item to count 0 and level 1, in the store too.
    void ClearAllData();

    // Null when the id is not in the catalogue.
    Item* GetItem(int id);
    Item* GetItem(LogmentItemEnum id) { return GetItem(static_cast<int>(id)); }
    void AddItem(int id, int count);
    void AddItem(LogmentItemEnum id, int count) { AddItem(static_cast<int>(id), count); }
    // False, changing nothing, when fewer than count are held. Otherwise takes them, saves, and with a logData
    // sends a consumption record of what they were spent on.
    bool UseItem(int id, int count, std::optional<LogData> logData = std::nullopt);
    bool UseItem(LogmentItemEnum id, int count, std::optional<LogData> logData = std::nullopt) {
        return UseItem(static_cast<int>(id), count, std::move(logData));
    }
    // The same, for callers that hold the record by pointer (null: no record).
    bool UseItem(int id, int count, const LogData* logData) {
        return UseItem(id, count, logData ? std::optional<LogData>(*logData) : std::nullopt);
    }
    void AddItemLevel(int itemId, int level);
    void AddItemLevelTo(int itemId, int level);
    bool BeHasItem(int itemId);

    static std::string CountKey(int id);
    static std::string LevelKey(int id);

    static void Register(eng::TypeBuilder<ItemManager>& t);

private:
    Item* Known(int id, const char* what);
};
