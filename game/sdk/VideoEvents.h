#pragma once
#include "game/sdk/AdType.h"

#include <string>

namespace LAdModule {

// Milestone events of successful videos and interstitials, counted in the state file.
class VideoEvents {
public:
    // The channel is not read; types other than AD and Video count nothing.
    static void sendEventLogs(const std::string& channel, AdType type);
    // Within a day of the first entry.
    static bool isFirstDay();
};

} // namespace LAdModule
