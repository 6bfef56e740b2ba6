#include "engine/EngineTypes.h"

#include "engine/core/CoreTypes.h"
#include "engine/physics/PhysicsTypes.h"

namespace eng {

void RegisterEngineTypes() {
    RegisterCoreTypes();
    RegisterPhysicsTypes();
}

} // namespace eng
