#pragma once
#include "engine/device/JavaPeerClass.h"

#include <memory>

namespace eng {

// The simulated information dialog "com.tarvic.adcharage.ui.ShowInfoDialog". Its button asks the
// game for a rewarded video by sending "showAd" to the object "AdChargeObj"; the game answers with
// the static "showSuccess" or "showError", which the call record keeps.
class ShowInfoDialogPeer {
public:
    static constexpr const char* kClassName = "com.tarvic.adcharage.ui.ShowInfoDialog";
    static constexpr const char* kRequestObject = "AdChargeObj";

    static std::shared_ptr<JavaPeerClass> Register();
    // What a tap on the dialog's video button does.
    static void RequestVideo();
};

} // namespace eng
