/*
 * Maps ad types to their names and checks raw numbers before they are cast to the enum.
 */
#include "game/sdk/AdType.h"

namespace LAdModule {

std::string AdTypeName(AdType type) {
    switch (type) {
    case AdType::Null:
        return "Null";
    case AdType::AD:
        return "AD";
    case AdType::Video:
        return "Video";
    case AdType::Banner:
        return "Banner";
    case AdType::ScreenVideo:
        return "ScreenVideo";
    case AdType::NativeModel:
        return "NativeModel";
    case AdType::NatveRendering:
        return "NatveRendering";
    case AdType::OpenScreen:
        return "OpenScreen";
    case AdType::InformationFlow:
        return "InformationFlow";
    case AdType::FloatIcon:
        return "FloatIcon";
    }
    // Reached by a number cast to AdType without a listed name; 12, for instance, gives "12".
    return std::to_string(static_cast<int>(type));
}

bool IsKnownAdType(int value) {
    // The range test relies on the values running from -1 to 8 without gaps. A type added after
    // FloatIcon needs the upper bound moved.
    return value >= static_cast<int>(AdType::Null) && value <= static_cast<int>(AdType::FloatIcon);
}

} // namespace LAdModule
