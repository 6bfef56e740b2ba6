#pragma once

namespace eng {

// Registers the simulated device side for the running engine: the current activity and the
// maker's Java SDK classes, as the phone would have them. Call it once the engine runs (the
// registry starts empty with every engine).
void RegisterSimulatedDevice();

} // namespace eng
