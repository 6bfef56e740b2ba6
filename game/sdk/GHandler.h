#pragma once
#include "engine/device/BackgroundTimer.h"

#include <functional>
#include <memory>

namespace LAdModule {

// The ad module's one-shot timers: each runs on a background thread and, when it elapses, hands its
// callback to the main thread through the Handler queue.
class GHandler {
public:
    // Starts a timer; the returned one may be stopped before it fires. The module keeps every timer
    // until it has fired, so dropping the handle does not stop it.
    static std::shared_ptr<eng::BackgroundTimer> WaitForMillSeconds(long milliseconds, std::function<void()> callback);

    // Every delay is multiplied by this (1 on the phone; tests shorten the module's long waits).
    static void SetDelayScale(double scale);
    static double delayScale();

    // Stops every timer that has not fired and waits for those that are firing.
    static void StopAll();
};

} // namespace LAdModule
