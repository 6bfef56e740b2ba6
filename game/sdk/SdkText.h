#pragma once
#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Text conversions the SDK modules share: numbers read the way the Java side writes them, the text of a JSON
// value, and splitting at a separator.
class SdkText {
public:
    // A decimal whole number, with optional surrounding blanks and sign; nothing when it does not read or
    // does not fit.
    static std::optional<int> Int(std::string_view text);
    static std::optional<std::int64_t> Long(std::string_view text);
    // A finite decimal number ("30.5", "-2", "1e3").
    static std::optional<float> Float(std::string_view text);
    static std::optional<double> Double(std::string_view text);

    // "True" or "False".
    static const char* Bool(bool value) { return value ? "True" : "False"; }

    // The text of a JSON value: a string as it is, a number in decimal (a whole double without its
    // fraction), a bool as True or False, null as an empty text, objects and arrays as JSON.
    static std::string Of(const nlohmann::ordered_json& value);

    // Every part between separators, empty parts included.
    static std::vector<std::string> Split(std::string_view text, char separator);
};
