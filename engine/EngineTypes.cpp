#include "engine/EngineTypes.h"

#include "engine/animation/AnimationTypes.h"
#include "engine/core/CoreTypes.h"
#include "engine/device/DeviceTypes.h"

namespace eng {

void RegisterEngineTypes() {
    RegisterCoreTypes();
    RegisterDeviceTypes();
    RegisterAnimationTypes();
}

} // namespace eng
