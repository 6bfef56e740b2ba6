#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"
#include "engine/device/JavaClass.h"

// The OPPO channel's ad SDK, for its interstitials.
// On Android it binds its Java class when it wakes and hands it the current activity; off Android there is no
// class and InterstitialAd() does nothing.
class OppoInit : public eng::Behaviour {
public:
    static constexpr const char* kJavaClass = "com.tarvic.oppoadsdk.OPADSDK";

    static OppoInit* self;

    // Absent off Android, or when the channel's SDK is missing.
    eng::JavaClass mJavaClass;

    void Awake() override;
    void OnDestroy() override;

    void InterstitialAd();
};
