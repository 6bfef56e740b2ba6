/*
 * Pairs an item id with a count; a fresh entry is Item_None with 0, and equality compares both.
 */
#pragma once
#include "engine/core/TypeRegistry.h"
#include "game/services/LogmentItemEnum.h"

// One reward entry by item id.
struct GameItemData {
    LogmentItemEnum itemEnum = LogmentItemEnum::Item_None;
    int itemNum = 0;

    friend bool operator==(const GameItemData&, const GameItemData&) = default;

    static void Register(eng::TypeBuilder<GameItemData>& t);
};
