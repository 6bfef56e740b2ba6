#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"
#include "engine/device/JavaClass.h"

// The 360 channel's SDK: its login, in landscape; a successful login comes back to the server bridge.
// On Android it binds its Java class when it wakes and hands it the current activity; off Android there is no
// class and SetLandScape() does nothing.
class SanLiuLing : public eng::Behaviour {
public:
    static constexpr const char* kJavaClass = "com.tarvic.sdk360.api.SDK360API";

    static SanLiuLing* self;

    // Absent off Android, or when the channel's SDK is missing.
    eng::JavaClass mJavaClass;

    void Awake() override;
    void OnDestroy() override;

    void SetLandScape();
};
