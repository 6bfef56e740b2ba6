#include "engine/device/peers/SimulatedDevice.h"

#include "engine/device/peers/ActivityPeer.h"
#include "engine/device/peers/AdApiPeer.h"
#include "engine/device/peers/ShowInfoDialogPeer.h"

namespace eng {

void RegisterSimulatedDevice() {
    ActivityPeer::Register();
    AdApiPeer::Register();
    ShowInfoDialogPeer::Register();
}

} // namespace eng
