#include "engine/device/peers/SimulatedDevice.h"

#include "engine/device/peers/GameCenterPeer.h"
#include "engine/device/peers/GpSdkPeer.h"
#include "engine/device/peers/LocalePeer.h"
#include "engine/device/peers/LogApiPeer.h"

namespace eng {

// Peers that extend the activity (the locale) come after it.
void RegisterSimulatedDevice() {
    LocalePeer::Register();
    GpSdkPeer::Register();
    GameCenterPeer::Register();
    LogApiPeer::Register();
}

} // namespace eng
