#pragma once

namespace eng {

// Sets up the device side on the engine that is starting: it has no component types, but its
// module must exist from the first frame so that work posted from other threads is drained.
void RegisterDeviceTypes();

} // namespace eng
