#pragma once
#include <string>

namespace LAdModule {

// The type of an ad pool and of one ad unit. Names are used as text in keys and logs.
enum class AdType : int {
    Null = -1,
    AD = 0,
    Video = 1,
    Banner = 2,
    ScreenVideo = 3,
    NativeModel = 4,
    NatveRendering = 5,
    OpenScreen = 6,
    InformationFlow = 7,
    FloatIcon = 8,
};

// The value's name ("Video", "NatveRendering"); the decimal number for a value outside the list.
std::string AdTypeName(AdType type);
// Whether the number is one of the listed values (Null included).
bool IsKnownAdType(int value);

} // namespace LAdModule
