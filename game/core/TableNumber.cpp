/*
 * Parses a whole trimmed token with std::from_chars, succeeding only if every character is used:
 * "12" passes, "12px" fails.
 */
#include "game/core/TableNumber.h"

#include <cctype>
#include <charconv>
#include <cmath>

namespace {
// The cast matters because std::isspace is undefined for negative char values.
std::string_view Trim(std::string_view t) {
    while (!t.empty() && std::isspace(static_cast<unsigned char>(t.front())))
        t.remove_prefix(1);
    while (!t.empty() && std::isspace(static_cast<unsigned char>(t.back())))
        t.remove_suffix(1);
    // std::from_chars does not accept a leading plus.
    if (!t.empty() && t.front() == '+') t.remove_prefix(1);
    return t;
}
} // namespace

// Read out only on success: "12px" stores 12 yet returns false.
bool TableNumber::ToInt(std::string_view text, int& out) {
    text = Trim(text);
    if (text.empty()) return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

bool TableNumber::ToFloat(std::string_view text, float& out) {
    text = Trim(text);
    if (text.empty()) return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size() && std::isfinite(out);
}
