#include "game/core/CoreGameTypes.h"

// Registers every game type with the engine's type registry.
void RegisterGameTypes() {
    RegisterCoreGameTypes();
}
