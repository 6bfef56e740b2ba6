/*
 * Reads configuration values in two stages: Member finds a usable value, then the typed reader
 * converts it or checks its kind. Numbers pass through TextOf and a strict parse of the whole
 * text, so a quoted number and a plain one are handled alike. Failures give the default or null
 * instead of an exception.
 */
#include "game/sdk/LAdModuleJsonExtension.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace LAdModule {

namespace {
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}
} // namespace

std::string JsonExtension::Trim(std::string_view text) {
    size_t b = 0, e = text.size();
    while (b < e && IsBlank(text[b]))
        ++b;
    while (e > b && IsBlank(text[e - 1]))
        --e;
    return std::string(text.substr(b, e - b));
}

std::optional<int> JsonExtension::ParseInt(std::string_view text) {
    std::string t = Trim(text);
    std::string_view v = t;
    // from_chars does not accept a leading plus, so one is removed here; "+5" gives 5, while "++5"
    // is refused by the next check.
    if (!v.empty() && v.front() == '+') v.remove_prefix(1);
    if (v.empty() || v.front() == '+') return std::nullopt;
    std::int64_t value = 0;
    auto r = std::from_chars(v.data(), v.data() + v.size(), value);
    // The parse must reach the end of the text: "3.5" stops at the point and is refused, not cut
    // to 3.
    if (r.ec != std::errc() || r.ptr != v.data() + v.size()) return std::nullopt;
    // Parsing into 64 bits first lets 3000000000 be read and then refused here, as it does not fit
    // an int.
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(value);
}

std::optional<double> JsonExtension::ParseNumber(std::string_view text) {
    std::string t = Trim(text);
    std::string_view v = t;
    if (!v.empty() && v.front() == '+') v.remove_prefix(1);
    if (v.empty() || v.front() == '+') return std::nullopt;
    double value = 0;
    auto r = std::from_chars(v.data(), v.data() + v.size(), value);
    // from_chars also reads "inf" and "nan", which the finite check turns away.
    if (r.ec != std::errc() || r.ptr != v.data() + v.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::string JsonExtension::TextOf(const nlohmann::json& value) {
    // dump would put quotes around a string, and the number parsers would then refuse it.
    if (value.is_string()) return value.get<std::string>();
    return value.dump();
}

const nlohmann::json* JsonExtension::Member(const nlohmann::json& obj, std::string_view key) {
    if (!obj.is_object()) return nullptr;
    auto it = obj.find(key);
    if (it == obj.end() || it->is_null()) return nullptr;
    // The pointer leads into obj, so it is valid only while obj lives and that member stays in
    // place.
    return &*it;
}

int JsonExtension::optInt(const nlohmann::json& obj, std::string_view key, int def) {
    const nlohmann::json* v = Member(obj, key);
    if (!v) return def;
    return ParseInt(TextOf(*v)).value_or(def);
}

std::string JsonExtension::optString(const nlohmann::json& obj, std::string_view key, const std::string& def) {
    const nlohmann::json* v = Member(obj, key);
    return v ? TextOf(*v) : def;
}

const nlohmann::json* JsonExtension::optJson(const nlohmann::json& obj, std::string_view key) {
    const nlohmann::json* v = Member(obj, key);
    return v && v->is_object() ? v : nullptr;
}

const nlohmann::json* JsonExtension::optArray(const nlohmann::json& obj, std::string_view key) {
    const nlohmann::json* v = Member(obj, key);
    return v && v->is_array() ? v : nullptr;
}

} // namespace LAdModule
