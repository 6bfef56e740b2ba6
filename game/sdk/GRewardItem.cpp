/*
 * Turns the server's reward texts into items. FromEntries walks the array and gives each text to
 * FromEntry, which splits it and has TypeOf choose the type. Both fill a local first and assign
 * the output only on success.
 */
#include "game/sdk/GRewardItem.h"

#include "engine/core/Log.h"
#include "game/sdk/SdkText.h"

bool GRewardItem::FromEntry(std::string_view entry, GRewardItem& out) {
    // "1_7_20" gives kind 1, item 7, count 20 and the type 添加物品; "1_7" has two parts and is
    // refused.
    const std::vector<std::string> parts = SdkText::Split(entry, '_');
    if (parts.size() < 3) return false;
    GRewardItem item;
    item.typeId = SdkText::Int(parts[0]).value_or(0);
    item.itemId = SdkText::Int(parts[1]).value_or(0);
    item.count = SdkText::Int(parts[2]).value_or(0);
    item.type = TypeOf(item.typeId, item.itemId);
    out = item;
    return true;
}

bool GRewardItem::FromEntries(const nlohmann::ordered_json& entries, std::vector<GRewardItem>& out) {
    if (!entries.is_array()) return false;
    std::vector<GRewardItem> items;
    for (const auto& element : entries) {
        if (!element.is_string()) {
            // The replace handler keeps dump from throwing on invalid UTF-8.
            eng::Log::Warning("Reward entry ",
                              element.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace),
                              " is not a text; skipped");
            continue;
        }
        GRewardItem item;
        // One short entry rejects the whole list, including items already read.
        if (!FromEntry(element.get_ref<const std::string&>(), item)) return false;
        items.push_back(item);
    }
    // An empty array is valid and gives an empty list.
    if (items.empty() && !entries.empty()) return false;
    out = std::move(items);
    return true;
}

GRewardType GRewardItem::TypeOf(int typeId, int itemId) {
    switch (typeId) {
    case 1:
        return GRewardType::添加物品;
    case 2:
        return GRewardType::升级物品;
    case 3:
        if (itemId == -1) return GRewardType::开启全关卡;
        if (itemId == 0) return GRewardType::解锁后面关卡;
        if (itemId == 1) return GRewardType::解锁到指定关卡;
        return GRewardType::添加物品;
    default:
        return GRewardType::类型未知;
    }
}
