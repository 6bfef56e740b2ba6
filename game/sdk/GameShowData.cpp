/*
 * Builds promotion entries from JSON. The text overload parses and passes the object to the
 * pointer overload, which reads fields through TryGetForDic and attaches a click action that calls
 * VelkorSDK::CallPushEvent.
 */
#include "game/sdk/GameShowData.h"

#include "game/sdk/SdkText.h"
#include "game/sdk/VelkorSDK.h"

#include <memory>

std::optional<GameShowData> GameShowData::Parse(const nlohmann::ordered_json* json) {
    if (!json || !json->is_object() || !json->contains("id")) return std::nullopt;
    const std::optional<int> id = SdkText::Int(SdkText::Of(json->at("id")));
    // A missing "screen" counts as 0, not horizontal; one that is present but does not read as a
    // number rejects the entry.
    const std::optional<int> screen = SdkText::Int(TryGetForDic(*json, "screen", "0"));
    if (!id || !screen) return std::nullopt;

    GameShowData entry;
    entry.id = *id;
    entry.title = TryGetForDic(*json, "title", "");
    entry.icon = TryGetForDic(*json, "icon", "");
    entry.description = TryGetForDic(*json, "description", "");
    entry.downloadUrl = TryGetForDic(*json, "download_link", "");
    entry.img = TryGetForDic(*json, "img", "");
    entry.banner = TryGetForDic(*json, "banner", "");
    entry.packageName = TryGetForDic(*json, "url_scheme", "");
    entry.isHorizontal = *screen == 1;
    // The action keeps its own copy: entries are copied around, so it must not point back at one of them.
    auto self = std::make_shared<GameShowData>(entry);
    // The shared copy was made before this assignment, so its own clickEvt is empty. Copying it
    // afterwards would make the action hold itself and never be freed.
    entry.clickEvt = [self](int position) { VelkorSDK::CallPushEvent(*self, position); };
    return entry;
}

std::optional<GameShowData> GameShowData::Parse(std::string_view data) {
    const nlohmann::ordered_json json = nlohmann::ordered_json::parse(data, nullptr, false);
    if (json.is_discarded() || !json.is_object()) return std::nullopt;
    return Parse(&json);
}

std::string GameShowData::TryGetForDic(const nlohmann::ordered_json& dic, const std::string& key,
                                       const std::string& def) {
    // find is only meaningful on an object; anything else gives the default.
    if (!dic.is_object()) return def;
    auto it = dic.find(key);
    return it == dic.end() ? def : SdkText::Of(*it);
}
