#pragma once

namespace eng {

// How the device reaches the internet, as the device reports it.
enum class NetworkReachability {
    NotReachable,
    ReachableViaCarrierDataNetwork,
    ReachableViaLocalAreaNetwork,
};

} // namespace eng
