/*
 * Converts between text and values for the SDK modules. The number readers trim blanks, accept one
 * leading plus and return nothing unless the whole remaining text is a number, so callers can drop
 * a bad message instead of working with half of it. Of goes the other way, from JSON to text, and
 * Split cuts a text into parts that can be fed to the readers.
 */
#include "game/sdk/SdkText.h"

#include <charconv>
#include <cmath>

namespace {

std::string_view Trim(std::string_view s) {
    const char* blanks = " \t\r\n";
    const size_t first = s.find_first_not_of(blanks);
    // A text of blanks alone has no first character to cut from and becomes empty.
    if (first == std::string_view::npos) return {};
    const size_t last = s.find_last_not_of(blanks);
    return s.substr(first, last - first + 1);
}

template <class T> std::optional<T> ReadWhole(std::string_view text) {
    std::string_view s = Trim(text);
    // std::from_chars does not accept a leading plus, so one is removed; "+5" reads as 5 and "++5"
    // is refused.
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    if (s.empty() || s.front() == '+') return std::nullopt;
    T value{};
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    // "12abc" stops at the letter and is refused, and "3000000000" read as an int is out of range.
    if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return value;
}

template <class T> std::optional<T> ReadReal(std::string_view text) {
    std::string_view s = Trim(text);
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    if (s.empty() || s.front() == '+') return std::nullopt;
    T value{};
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    // std::from_chars accepts "inf" and "nan" as numbers, so the finite test is what turns them
    // away.
    if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

} // namespace

std::optional<int> SdkText::Int(std::string_view text) {
    return ReadWhole<int>(text);
}

std::optional<std::int64_t> SdkText::Long(std::string_view text) {
    return ReadWhole<std::int64_t>(text);
}

std::optional<float> SdkText::Float(std::string_view text) {
    return ReadReal<float>(text);
}

std::optional<double> SdkText::Double(std::string_view text) {
    return ReadReal<double>(text);
}

std::string SdkText::Of(const nlohmann::ordered_json& value) {
    switch (value.type()) {
    case nlohmann::ordered_json::value_t::string:
        return value.get<std::string>();
    case nlohmann::ordered_json::value_t::number_integer:
        return std::to_string(value.get<std::int64_t>());
    case nlohmann::ordered_json::value_t::number_unsigned:
        return std::to_string(value.get<std::uint64_t>());
    case nlohmann::ordered_json::value_t::number_float: {
        const double d = value.get<double>();
        // 30.0 becomes "30", while 30.5 goes to dump. The bound of 1e15 keeps the value well
        // inside the 64-bit range, so the cast is exact.
        if (std::isfinite(d) && d == std::trunc(d) && std::fabs(d) < 1e15)
            return std::to_string(static_cast<std::int64_t>(d));
        return value.dump();
    }
    case nlohmann::ordered_json::value_t::boolean:
        return Bool(value.get<bool>());
    case nlohmann::ordered_json::value_t::null:
    case nlohmann::ordered_json::value_t::discarded:
        return {};
    default:
        return value.dump();
    }
}

// "1_30.5" gives "1" and "30.5", "a_" gives "a" and an empty part, and an empty text gives one
// empty part, so the result has at least one element.
std::vector<std::string> SdkText::Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        const size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            parts.emplace_back(text.substr(start));
            return parts;
        }
        parts.emplace_back(text.substr(start, at - start));
        start = at + 1;
    }
}
