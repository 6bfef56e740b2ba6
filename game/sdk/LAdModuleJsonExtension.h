#pragma once
#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace LAdModule {

// Lenient readers of the ad configuration: an integer is read from the text form of whatever the
// JSON holds (the string "3" and the number 3 both give 3; 3.5, true or an empty text give the
// default); a text is the string itself or the JSON text of any other value. A missing object,
// a missing key or a null gives the default.
class JsonExtension {
public:
    static int optInt(const nlohmann::json& obj, std::string_view key, int def);
    static std::string optString(const nlohmann::json& obj, std::string_view key, const std::string& def);
    // The member when it is a JSON object (optJson) or array (optArray), else null.
    static const nlohmann::json* optJson(const nlohmann::json& obj, std::string_view key);
    static const nlohmann::json* optArray(const nlohmann::json& obj, std::string_view key);

    // The text form of a value: a string as it is, anything else as its JSON text.
    static std::string TextOf(const nlohmann::json& value);
    // A whole decimal number that fits an int, with optional blanks around and a sign.
    static std::optional<int> ParseInt(std::string_view text);
    // A decimal number, with optional blanks around.
    static std::optional<double> ParseNumber(std::string_view text);
    static std::string Trim(std::string_view text);

private:
    static const nlohmann::json* Member(const nlohmann::json& obj, std::string_view key);
};

} // namespace LAdModule
