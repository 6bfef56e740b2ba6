#pragma once
#include <nlohmann/json.hpp>

#include <optional>
#include <string_view>

// Reads the JSON objects the Java side answers with, keeping their key order.
class JsonHelper {
public:
    // The object `s` holds; nothing when it is empty, not JSON, or JSON of another kind.
    static std::optional<nlohmann::ordered_json> ParseToJson(std::string_view s);
};
