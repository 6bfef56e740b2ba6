/*
 * Walks UTF-8 text one code point at a time. CharLength decides which bytes belong together and
 * the other functions step with it from the start, so they agree on where characters begin. It
 * returns at least 1, so the walks always end.
 */
#include "engine/ui/Utf8.h"

namespace eng {

namespace {
bool Continuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}
} // namespace

// `i` must be below s.size(), as the loops of the callers ensure.
size_t Utf8::CharLength(std::string_view s, size_t i) {
    const auto lead = static_cast<unsigned char>(s[i]);
    size_t n = 1;
    unsigned char lo = 0x80, hi = 0xBF; // allowed range of the second byte
    if (lead < 0x80)
        return 1;
    else if (lead >= 0xC2 && lead <= 0xDF)
        n = 2;
    else if (lead >= 0xE0 && lead <= 0xEF) {
        n = 3;
        if (lead == 0xE0) lo = 0xA0; // no overlong forms
        if (lead == 0xED) hi = 0x9F; // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        n = 4;
        // Below 0x90 would be an overlong form; after 0xF4, above 0x8F would pass U+10FFFF.
        if (lead == 0xF0) lo = 0x90;
        if (lead == 0xF4) hi = 0x8F;
    } else
        return 1;
    // A sequence cut short by the end counts byte by byte: E2 82 alone is two characters.
    if (i + n > s.size()) return 1;
    const auto second = static_cast<unsigned char>(s[i + 1]);
    if (second < lo || second > hi) return 1;
    for (size_t k = 2; k < n; ++k)
        if (!Continuation(static_cast<unsigned char>(s[i + k]))) return 1;
    return n;
}

size_t Utf8::Length(std::string_view s) {
    size_t count = 0;
    for (size_t i = 0; i < s.size(); i += CharLength(s, i))
        ++count;
    return count;
}

std::string_view Utf8::Truncate(std::string_view s, size_t maxChars) {
    size_t i = 0;
    for (size_t count = 0; i < s.size() && count < maxChars; ++count)
        i += CharLength(s, i);
    return s.substr(0, i);
}

// Walks from the front, since stepping back over malformed bytes could disagree with CharLength.
bool Utf8::PopBack(std::string& s) {
    if (s.empty()) return false;
    size_t i = 0, last = 0;
    while (i < s.size()) {
        last = i;
        i += CharLength(s, i);
    }
    s.erase(last);
    return true;
}

} // namespace eng
