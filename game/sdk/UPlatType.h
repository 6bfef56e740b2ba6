#pragma once

// The SDK build a module belongs to; its name is part of the not-implemented log lines.
enum class UPlatType { GP = 0, IOS = 1, CN = 2 };

inline const char* UPlatTypeName(UPlatType plat) {
    switch (plat) {
    case UPlatType::GP:
        return "GP";
    case UPlatType::IOS:
        return "IOS";
    case UPlatType::CN:
        return "CN";
    }
    return "";
}
