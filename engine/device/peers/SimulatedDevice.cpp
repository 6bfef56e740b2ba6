/*
 * Installs the simulated Java side by registering the peers one by one, the activity first because
 * others build on it.
 */
#include "engine/device/peers/SimulatedDevice.h"

#include "engine/device/peers/ActivityPeer.h"
#include "engine/device/peers/AdApiPeer.h"
#include "engine/device/peers/ChannelSdkPeer.h"
#include "engine/device/peers/GameCenterPeer.h"
#include "engine/device/peers/GpSdkPeer.h"
#include "engine/device/peers/LocalePeer.h"
#include "engine/device/peers/LogApiPeer.h"
#include "engine/device/peers/PackageManagerPeer.h"
#include "engine/device/peers/PaymentTarvicPeer.h"
#include "engine/device/peers/ShowInfoDialogPeer.h"

namespace eng {

// Peers that extend the activity (the locale) come after it.
void RegisterSimulatedDevice() {
    ActivityPeer::Register();
    AdApiPeer::Register();
    ShowInfoDialogPeer::Register();
    LocalePeer::Register();
    GpSdkPeer::Register();
    GameCenterPeer::Register();
    LogApiPeer::Register();
    // Adds its methods to the activity class it finds in the registry.
    PackageManagerPeer::Register();
    // Hooks into the current engine, which must exist by now for delayed charges to be answered.
    PaymentTarvicPeer::Register();
    ChannelSdkPeer::Register();
}

} // namespace eng
