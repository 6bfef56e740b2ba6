#pragma once
#include "game/sdk/AdType.h"

#include <string>

namespace LAdModule {

// One ad event from the Java side, read from the unit's echo object and the event's code and text.
struct EventData {
    std::string channel;
    std::string unit;
    AdType type = AdType::AD;
    AdType poolType = AdType::AD;
    int code = 0;
    std::string message;
};

} // namespace LAdModule
