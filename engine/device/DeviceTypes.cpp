/*
 * Asks the current engine for its DeviceModule, and does nothing when no engine is current.
 */
#include "engine/device/DeviceTypes.h"

#include "engine/core/Engine.h"
#include "engine/device/DeviceModule.h"

namespace eng {

void RegisterDeviceTypes() {
    if (Engine* e = Engine::Current()) e->Module<DeviceModule>();
}

} // namespace eng
