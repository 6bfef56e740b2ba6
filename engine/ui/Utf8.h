#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace eng {

// Counting and cutting UTF-8 text by characters (code points). A byte that does not start a
// well-formed sequence counts as one character of its own, so malformed text is never split
// inside a valid sequence and never read past its end.
struct Utf8 {
    // Bytes of the character starting at `i` (1 for a malformed byte).
    static size_t CharLength(std::string_view s, size_t i);
    static size_t Length(std::string_view s);
    // The first `maxChars` characters.
    static std::string_view Truncate(std::string_view s, size_t maxChars);
    // Removes the last character; false when empty.
    static bool PopBack(std::string& s);
};

} // namespace eng
