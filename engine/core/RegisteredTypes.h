#pragma once
#include "engine/core/TypeInfo.h"

#include <vector>

namespace eng {

// Every type registered by name, in no particular order: for checks that walk the whole registry.
std::vector<const TypeInfo*> RegisteredTypes();

} // namespace eng
