/*
 * Parses without exceptions, so malformed text ends as an empty optional, just as an array or
 * number does.
 */
#include "game/sdk/JsonHelper.h"

std::optional<nlohmann::ordered_json> JsonHelper::ParseToJson(std::string_view s) {
    if (s.empty()) return std::nullopt;
    nlohmann::ordered_json json = nlohmann::ordered_json::parse(s, nullptr, false);
    if (json.is_discarded() || !json.is_object()) return std::nullopt;
    return json;
}
