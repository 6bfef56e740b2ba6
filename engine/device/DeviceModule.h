#pragma once
#include "engine/core/EngineModule.h"

namespace eng {

class Engine;

// The device side's tie to the running engine. Made as the engine starts (RegisterDeviceTypes),
// it opens the main-thread queue and drains it at the start of every frame; as the engine
// starts and ends it returns the application settings, the peer registry, the activity and the
// network fakes to their empty defaults, so nothing passes from one engine to the next.
class DeviceModule : public EngineModule {
public:
    explicit DeviceModule(Engine& engine);
    ~DeviceModule() override;
    DeviceModule(const DeviceModule&) = delete;
    DeviceModule& operator=(const DeviceModule&) = delete;

private:
    static void ResetAll();

    Engine& engine_;
    int hook_ = 0;
};

} // namespace eng
