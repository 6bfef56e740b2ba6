#pragma once
#include "engine/core/Behaviour.h"
#include "game/core/Item.h"
#include "game/services/LogData.h"

#include <map>
#include <vector>

// The item catalogue with the saved count and level of every item.
class ItemManager : public eng::Behaviour {
public:
    static ItemManager* GetInstance;

    std::map<int, Item> ItemDataList;
    std::vector<int> itemIdList;

    void Awake() override;
    void OnDestroy() override;

    // Null when the id is not in the catalogue.
    Item* GetItem(int id);
    void AddItem(int id, int count);
    // False, with nothing changed, when fewer than `count` are held.
    bool UseItem(int id, int count, LogData* logData);
    void SaveItem(int id);
};
