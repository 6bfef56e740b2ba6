#include "engine/EngineTypes.h"

#include "engine/core/CoreTypes.h"

namespace eng {

void RegisterEngineTypes() {
    RegisterCoreTypes();
}

} // namespace eng
