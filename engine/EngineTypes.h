#pragma once

namespace eng {

// Registers every engine type; the engine calls it when it starts.
void RegisterEngineTypes();

} // namespace eng
