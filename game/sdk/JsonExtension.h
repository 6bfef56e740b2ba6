#pragma once
#include <nlohmann/json.hpp>

#include <string>

// Typed reads of a JSON object's values.
class JsonExtension {
public:
    // The value's text read as a whole number; `def` without an object, key or value, or when the text is
    // empty or does not read.
    static int optInt(const nlohmann::ordered_json* dict, const std::string& key, int def);
};
