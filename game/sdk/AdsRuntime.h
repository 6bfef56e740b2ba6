#pragma once
#include "engine/core/EngineModule.h"

namespace eng {
class Engine;
}

namespace LAdModule {

// The ad module's state is static, as on the phone where one run is one process. This module ties
// it to the running engine: the state starts afresh with every engine, and when the engine ends its
// timers are stopped and their queued work dropped, so nothing reaches the next one.
class AdsRuntime : public eng::EngineModule {
public:
    explicit AdsRuntime(eng::Engine& engine);
    ~AdsRuntime() override;
    AdsRuntime(const AdsRuntime&) = delete;
    AdsRuntime& operator=(const AdsRuntime&) = delete;

    static void ResetAll();
};

} // namespace LAdModule
