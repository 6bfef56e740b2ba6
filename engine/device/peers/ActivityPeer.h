#pragma once
#include "engine/device/JavaValue.h"

namespace eng {

// The simulated activity, made the bridge's current activity: "getPackageName" and
// "getDir"(name, mode), which gives a "java.io.File" for the private folder "app_" + name under
// the engine's data folder (made when asked, as the phone does); the file answers
// "getAbsolutePath" and "getPath".
class ActivityPeer {
public:
    static constexpr const char* kClassName = "android.app.Activity";
    static constexpr const char* kFileClassName = "java.io.File";

    static JavaObjectPtr Register();
};

} // namespace eng
