#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"
#include "engine/device/JavaClass.h"

// The Anzhi channel's SDK: its login; a successful login comes back to the server bridge.
// On Android it binds its Java class when it wakes and hands it the current activity; off Android there is no
// class and Login() does nothing.
class AnZhi : public eng::Behaviour {
public:
    static constexpr const char* kJavaClass = "com.tarvic.anzhisdk.AnZhiSDK";

    static AnZhi* self;

    // Absent off Android, or when the channel's SDK is missing.
    eng::JavaClass mJavaClass;

    void Awake() override;
    void OnDestroy() override;

    void Login();
};
