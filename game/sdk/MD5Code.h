#pragma once
#include <string>
#include <string_view>

// The SDK's key encoder (no digest, despite the name): the UTF-8 bytes of a text cut into 6-bit groups, each
// written as one character, the base code plus the group's value. The base code is a setting that must never
// change on a device, since stored keys are found again only with it.
class MD5Code {
public:
    static std::string Encode(std::string_view source);
    // The same with a given base code.
    static std::string Encode(std::string_view source, int baseCode);
};
