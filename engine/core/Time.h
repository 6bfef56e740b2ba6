#pragma once
#include <cstdint>

namespace eng {

// The frame clock. The engine sets it at the start of every Step; whoever calls Step (the
// app with the wall clock, tests with a fixed step) drives it.
class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float time();
    static double timeAsDouble();
    static float unscaledTime();
    static float realtimeSinceStartup();
    static double realtimeAsDouble();
    static float timeScale();
    static void SetTimeScale(float scale);
    static int64_t frameCount();
    static float fixedDeltaTime();
    static void SetFixedDeltaTime(float dt);
    static float fixedTime();
    static float maximumDeltaTime();
    static void SetMaximumDeltaTime(float dt);
    static bool inFixedTimeStep();

private:
    friend class Engine;
    struct State {
        double time = 0, unscaledTime = 0, realtime = 0, fixedTime = 0;
        float delta = 0, unscaledDelta = 0, timeScale = 1, fixedDelta = 0.02f, maxDelta = 1.f / 3.f;
        int64_t frame = 0;
        bool inFixed = false;
    };
    static State& S();
};

} // namespace eng
