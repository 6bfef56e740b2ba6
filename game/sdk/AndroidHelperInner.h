#pragma once
#include "engine/device/JavaClass.h"

// The Java game-centre class the common module calls, bound on first use; a failed binding is tried again
// at the next use.
class AndroidHelperInner {
public:
    static constexpr const char* kJavaClass = "com.tarvic.gamecenter.sdk.offline.api.SdkAPI";

    static eng::JavaClass mSDKAPIJavaClass;

    static eng::JavaClass CommonAPI();
    static void Reset();
};
