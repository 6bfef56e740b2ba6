#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"

// Kept so templates that carry it still load; it has nothing to do.
class ChangeUIImageTarget : public eng::Behaviour {
public:
};
