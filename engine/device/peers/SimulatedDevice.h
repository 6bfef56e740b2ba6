#pragma once

namespace eng {

// Registers the simulated Android side with the running engine's Java bridge: the activity and the makers'
// SDK peers, each configured from its file under Application::streamingAssetsPath(). The program calls it when
// it runs as the Android platform; tests call it themselves (after the engine has started).
void RegisterSimulatedDevice();

} // namespace eng
