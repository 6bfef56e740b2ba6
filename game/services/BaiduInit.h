#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"
#include "engine/device/JavaClass.h"

// The Baidu channel's SDK, told when the level is paused.
// On Android it binds its Java class when it wakes and hands it the current activity; off Android there is no
// class and Pause() does nothing.
class BaiduInit : public eng::Behaviour {
public:
    static constexpr const char* kJavaClass = "com.tarvic.baidusdk.api.BaiDuSDKAPI";

    static BaiduInit* self;

    // Absent off Android, or when the channel's SDK is missing.
    eng::JavaClass mJavaClass;

    void Awake() override;
    void OnDestroy() override;

    void Pause();
};
