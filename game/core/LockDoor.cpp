#include "game/core/LockDoor.h"

void LockDoor::Register(eng::TypeBuilder<LockDoor>&) {}
