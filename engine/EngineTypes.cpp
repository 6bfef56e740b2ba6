#include "engine/EngineTypes.h"

#include "engine/animation/AnimationTypes.h"
#include "engine/core/CoreTypes.h"

namespace eng {

void RegisterEngineTypes() {
    RegisterCoreTypes();
    RegisterAnimationTypes();
}

} // namespace eng
