/*
 * Supplies an empty registration, since the door component has no fields to expose.
 */
#include "game/core/LockDoor.h"

#include "engine/core/TypeBuilder.h"

void LockDoor::Register(eng::TypeBuilder<LockDoor>&) {}
