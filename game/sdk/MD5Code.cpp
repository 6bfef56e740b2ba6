/*
 * Encodes bytes as text by sliding a 16-bit window over them, six bits at a time, then writing any
 * leftover bits as one last character.
 */
#include "game/sdk/MD5Code.h"

#include "game/sdk/SdkSettings.h"

#include <cstdint>

std::string MD5Code::Encode(std::string_view source) {
    return Encode(source, SdkSettings::md5BaseCode());
}

std::string MD5Code::Encode(std::string_view source, int baseCode) {
    const size_t n = source.size();
    std::string out;
    out.reserve(4 * n / 3 + 1);
    auto put = [&](unsigned value) { out.push_back(static_cast<char>(static_cast<int>(value) + baseCode)); };

    // Whole 6-bit groups, taken from the bytes' bits highest first.
    const size_t groups = 8 * n / 6;
    for (size_t g = 0; g < groups; ++g) {
        const size_t bit = g * 6;
        const size_t byte = bit / 8;
        const unsigned shift = static_cast<unsigned>(bit % 8);
        unsigned window = static_cast<std::uint8_t>(source[byte]) << 8;
        if (byte + 1 < n) window |= static_cast<std::uint8_t>(source[byte + 1]);
        // With the single byte 0x4D and base code 48, the window 0x4D00 shifted by 10 gives 19,
        // character 67; the two bits left give 16, character 64.
        put((window >> (10 - shift)) & 0x3Fu);
    }
    // The bits left over, padded with zeros to a group.
    if (n % 3 == 1)
        put((static_cast<std::uint8_t>(source[n - 1]) & 0x03u) << 4);
    else if (n % 3 == 2)
        put((static_cast<std::uint8_t>(source[n - 1]) & 0x0Fu) << 2);
    return out;
}
