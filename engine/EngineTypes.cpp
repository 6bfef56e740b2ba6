#include "engine/EngineTypes.h"

#include "engine/core/CoreTypes.h"
#include "engine/input/InputTypes.h"
#include "engine/ui/UiTypes.h"

namespace eng {

void RegisterEngineTypes() {
    RegisterCoreTypes();
    RegisterInputTypes();
    RegisterUiTypes();
}

} // namespace eng
