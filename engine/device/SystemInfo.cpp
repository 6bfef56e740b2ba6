/*
 * Holds one process-wide device id that starts at the default; the setter replaces it and Reset
 * restores the default.
 */
#include "engine/device/SystemInfo.h"

namespace eng {

namespace {
std::string& DeviceId() {
    static std::string id = SystemInfo::kDefaultDeviceId;
    return id;
}
} // namespace

const std::string& SystemInfo::deviceUniqueIdentifier() {
    return DeviceId();
}

void SystemInfo::SetDeviceUniqueIdentifier(std::string id) {
    DeviceId() = std::move(id);
}

void SystemInfo::Reset() {
    DeviceId() = kDefaultDeviceId;
}

} // namespace eng
