#include "engine/EngineTypes.h"

#include "engine/core/CoreTypes.h"
#include "engine/tween/TweenTypes.h"

namespace eng {

void RegisterEngineTypes() {
    RegisterCoreTypes();
    RegisterTweenTypes();
}

} // namespace eng
