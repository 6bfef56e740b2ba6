#include "engine/device/peers/SimulatedDevice.h"

#include "engine/device/peers/ActivityPeer.h"
#include "engine/device/peers/GameCenterPeer.h"
#include "engine/device/peers/GpSdkPeer.h"
#include "engine/device/peers/LogApiPeer.h"

namespace eng {

void RegisterSimulatedDevice() {
    ActivityPeer::Install();
    GpSdkPeer::Install();
    GameCenterPeer::Install();
    LogApiPeer::Install();
}

} // namespace eng
