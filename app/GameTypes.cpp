#include "game/core/CoreGameTypes.h"
#include "game/core/CoreUtilTypes.h"

// Registers every game type with the engine's type registry.
void RegisterGameTypes() {
    RegisterCoreGameTypes();
    RegisterCoreUtilTypes();
}
