#pragma once
#include "game/sdk/GRewardType.h"

#include <nlohmann/json.hpp>

#include <string_view>
#include <vector>

// One item the server granted or took away.
struct GRewardItem {
    int itemId = 0;
    int count = 0;
    int typeId = 0; // the kind number the server sent
    GRewardType type = GRewardType::添加物品;

    // A grant entry "kind_item_count" (more parts are ignored, a part that is no number reads 0); false when
    // it has fewer than three parts.
    static bool FromEntry(std::string_view entry, GRewardItem& out);
    // Every text element of a JSON array of entries, in order; other elements are skipped with a warning. False
    // (and `out` untouched) when a text entry is short, or when no element of a non-empty array is a text.
    static bool FromEntries(const nlohmann::ordered_json& entries, std::vector<GRewardItem>& out);
    // The type a grant of kind `typeId` for `itemId` has.
    static GRewardType TypeOf(int typeId, int itemId);
};
