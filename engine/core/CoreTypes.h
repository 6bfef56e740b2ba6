#pragma once

namespace eng {

// Registers the types of the engine core with the type registry.
void RegisterCoreTypes();

} // namespace eng
