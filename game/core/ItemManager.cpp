/*
 * Holds the item catalogue together with the player's count and level of each item. Start reads
 * the table first and then the saved numbers for the ids found in it, so the catalogue is empty
 * until then. Methods that change an item alter the entry in memory and write it to its two keys
 * straight away, but none of them calls PlayerPrefs::Save. A change to an id outside the catalogue
 * is logged and ignored.
 */
#include "game/core/ItemManager.h"

#include "engine/core/GameObject.h"

#include "engine/content/Resources.h"
#include "engine/content/TextAsset.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/store/PlayerPrefs.h"
#include "game/core/InitSet.h"
#include "game/core/TableNumber.h"
#include "game/services/ConsumeLog.h"
#include "game/services/Logment.h"

#include <pugixml.hpp>

#include <string_view>

using namespace eng;

ItemManager* ItemManager::GetInstance = nullptr;

void ItemManager::Awake() {
    GetInstance = this;
    // Cards, flowers and tickets are held and spent in every scene after the boot.
    Object::DontDestroyOnLoad(&gameObject());
}

void ItemManager::Start() {
    ReadXml();
    ReadAllItem();
}

void ItemManager::OnDestroy() {
    if (GetInstance == this) GetInstance = nullptr;
}

// Without an InitSet the common table is used.
std::string ItemManager::TablePath() {
    const bool zid = InitSet::self && InitSet::self->buildChannel == BuildChannnel::悠悠村;
    return std::string("AllDatas/") + (zid ? "Items_ZID" : "Items");
}

// Item 102 is stored under "Item102_Count" and "Item102_Level". A changed pattern would cut
// players off from what they have already saved.
std::string ItemManager::CountKey(int id) {
    return "Item" + std::to_string(id) + "_Count";
}

std::string ItemManager::LevelKey(int id) {
    return "Item" + std::to_string(id) + "_Level";
}

// Fills local containers and moves them in only at the end, so a missing or malformed table leaves
// the present catalogue whole. A row without a usable id is skipped, while a bad pay point or
// price costs only a warning.
bool ItemManager::ReadXml() {
    const std::string path = TablePath();
    auto text = Resources::TryLoad<TextAsset>(path);
    if (!text) {
        Log::Error("ItemManager: item table \"", path, "\" is missing; the catalogue is unchanged");
        return false;
    }
    pugi::xml_document doc;
    // load_buffer parses a copy, so the text of the asset stays unchanged.
    const pugi::xml_parse_result parsed = doc.load_buffer(text->text.data(), text->text.size());
    pugi::xml_node root = doc.child("ArrayOfItem");
    if (!parsed || !root) {
        Log::Error("ItemManager: item table \"", path, "\" ",
                   parsed ? std::string("has no ArrayOfItem element") : std::string(parsed.description()),
                   "; the catalogue is unchanged");
        return false;
    }
    std::map<int, Item> items;
    std::vector<int> ids;
    int row = 0;
    for (pugi::xml_node node : root.children()) {
        if (node.type() != pugi::node_element) continue;
        // Counts elements only, starting at 1, so comments in the table do not shift the row
        // number in the messages.
        ++row;
        Item item;
        if (!TableNumber::ToInt(node.child("itemId").text().get(), item.itemId)) {
            Log::Error("ItemManager: item table \"", path, "\": row ", row, " has no whole-number itemId; skipped");
            continue;
        }
        item.name = node.child("name").text().get();
        item.description = node.child("description").text().get();
        // A row without a pay point or price is simply not sold for money.
        const char* sdk = node.child("sdkID").text().get();
        // For a missing child get gives an empty string, not null, so the first character can be
        // tested directly.
        if (*sdk && !TableNumber::ToInt(sdk, item.sdkID))
            Log::Warning("ItemManager: item table \"", path, "\": item ", item.itemId, " has sdkID \"", sdk,
                         "\", read as 0");
        const char* price = node.child("price").text().get();
        if (*price && !TableNumber::ToFloat(price, item.Price))
            Log::Warning("ItemManager: item table \"", path, "\": item ", item.itemId, " has price \"", price,
                         "\", read as 0");
        // One entry per id: the first row of an id stands, so its saved count is read exactly once.
        if (!items.emplace(item.itemId, item).second) {
            Log::Warning("ItemManager: item table \"", path, "\" repeats item ", item.itemId,
                         "; the first row is kept");
            continue;
        }
        // Listed only after the insert succeeded, so list and map hold the same ids and the loops
        // below find an entry with [] instead of creating one.
        ids.push_back(item.itemId);
    }
    ItemDataList = std::move(items);
    itemIdList = std::move(ids);
    return true;
}

// An item with no saved keys starts with count 0 and level 0.
void ItemManager::ReadAllItem() {
    for (int id : itemIdList) {
        Item& item = ItemDataList[id];
        item.Count = PlayerPrefs::GetInt(CountKey(id), 0);
        item.Level = PlayerPrefs::GetInt(LevelKey(id), 0);
    }
}

void ItemManager::SaveItem(int id) {
    if (Item* item = Known(id, "save")) {
        PlayerPrefs::SetInt(CountKey(id), item->Count);
        PlayerPrefs::SetInt(LevelKey(id), item->Level);
    }
}

void ItemManager::SaveAllItem() {
    for (int id : itemIdList)
        SaveItem(id);
}

// Overwrites the saved numbers instead of deleting the keys, and leaves the catalogue itself in
// place.
void ItemManager::ClearAllData() {
    for (int id : itemIdList) {
        Item& item = ItemDataList[id];
        item.Count = 0;
        item.Level = 1;
        SaveItem(id);
    }
}

// The pointer leads into the map and stays valid until ReadXml replaces the catalogue.
Item* ItemManager::GetItem(int id) {
    auto it = ItemDataList.find(id);
    return it == ItemDataList.end() ? nullptr : &it->second;
}

// GetItem with a warning; `what` is the verb phrase of the message, as in "cannot add to item 7".
Item* ItemManager::Known(int id, const char* what) {
    Item* item = GetItem(id);
    if (!item) Log::Warning("ItemManager: cannot ", what, " item ", id, ": it is not in the catalogue");
    return item;
}

void ItemManager::AddItem(int id, int count) {
    if (Item* item = Known(id, "add to")) {
        item->Count += count;
        SaveItem(id);
    }
}

// Takes the full count or nothing: with 3 held, using 5 returns false and changes nothing, while
// using 3 leaves 0. The log entry comes after the save, so a missing log sender does not undo the
// use.
bool ItemManager::UseItem(int id, int count, std::optional<LogData> logData) {
    Item* item = Known(id, "use");
    if (!item || item->Count < count) return false;
    item->Count -= count;
    SaveItem(id);
    if (logData) {
        ConsumeLog log(logData->forItemId, logData->costTypeNum, count, logData->itemTypeEnum);
        if (Logment::self)
            Logment::self->setConsumeLog(std::move(log));
        else
            Log::Debug("ItemManager: no log sender for the use of item ", id);
    }
    return true;
}

void ItemManager::AddItemLevel(int itemId, int level) {
    if (Item* item = Known(itemId, "raise the level of")) {
        item->Level += level;
        SaveItem(itemId);
    }
}

// Only ever raises: with a target of 5, level 2 becomes 5, while level 6 stays and nothing is
// saved.
void ItemManager::AddItemLevelTo(int itemId, int level) {
    if (Item* item = Known(itemId, "raise the level of"); item && item->Level < level) {
        item->Level = level;
        SaveItem(itemId);
    }
}

bool ItemManager::BeHasItem(int itemId) {
    // Goes through GetItem, not Known, so asking about an unknown id answers false without a
    // warning.
    const Item* item = GetItem(itemId);
    return item && item->Count > 0;
}

void ItemManager::Register(TypeBuilder<ItemManager>& t) {
    t.order(-600);
}
