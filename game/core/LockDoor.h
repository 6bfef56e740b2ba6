#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"

// Marks an arena door in the scenes; the doors' limits are read by the camera, not by this component.
class LockDoor : public eng::Behaviour {};
