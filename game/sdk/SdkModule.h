#pragma once
#include "engine/core/EngineModule.h"

namespace eng {
class Engine;
}

// Ties the SDK modules' static state to the running engine: the facade, the chosen implementations, the
// common module, the editor hook and the settings start fresh as an engine starts and are dropped as it ends,
// so nothing passes from one engine to the next.
class SdkModule : public eng::EngineModule {
public:
    explicit SdkModule(eng::Engine& engine);
    ~SdkModule() override;
    SdkModule(const SdkModule&) = delete;
    SdkModule& operator=(const SdkModule&) = delete;

    static void ResetAll();
};
