#pragma once
#include <string>

namespace eng {

// What the engine tells of the device hardware. The settings belong to the running engine: they return to
// their defaults when an engine starts and ends. Main thread only.
class SystemInfo {
public:
    static constexpr const char* kDefaultDeviceId = "5f3c9a0e7b2d4c61a8e9f0b1c2d3e4f5";

    // A text that stays the same on one device; a fixed simulated id unless set.
    static const std::string& deviceUniqueIdentifier();
    static void SetDeviceUniqueIdentifier(std::string id);

    // Back to the defaults; the device module does it as an engine starts and ends.
    static void Reset();
};

} // namespace eng
