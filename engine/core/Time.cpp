/*
 * Reads and adjusts one process-wide clock state, held in S(). While inFixed is set, deltaTime,
 * time and timeAsDouble answer with the fixed-step values, so the same game code works in both
 * kinds of update. The setters clamp their input before storing it.
 */
#include "engine/core/Time.h"

#include <algorithm>

namespace eng {

Time::State& Time::S() {
    static State s;
    return s;
}

float Time::deltaTime() {
    return S().inFixed ? S().fixedDelta : S().delta;
}
float Time::unscaledDeltaTime() {
    return S().unscaledDelta;
}
float Time::time() {
    return static_cast<float>(S().inFixed ? S().fixedTime : S().time);
}
double Time::timeAsDouble() {
    return S().inFixed ? S().fixedTime : S().time;
}
float Time::unscaledTime() {
    return static_cast<float>(S().unscaledTime);
}
float Time::realtimeSinceStartup() {
    return static_cast<float>(S().realtime);
}
double Time::realtimeAsDouble() {
    return S().realtime;
}
float Time::timeScale() {
    return S().timeScale;
}
void Time::SetTimeScale(float scale) {
    // A scale of -1 is stored as 0; so is NaN, because max returns its first argument when the
    // comparison fails.
    S().timeScale = std::max(0.f, scale);
}
int64_t Time::frameCount() {
    return S().frame;
}
float Time::fixedDeltaTime() {
    return S().fixedDelta;
}
void Time::SetFixedDeltaTime(float dt) {
    S().fixedDelta = std::max(0.0001f, dt);
}
float Time::fixedTime() {
    return static_cast<float>(S().fixedTime);
}
float Time::maximumDeltaTime() {
    return S().maxDelta;
}
void Time::SetMaximumDeltaTime(float dt) {
    S().maxDelta = std::max(0.0001f, dt);
}
bool Time::inFixedTimeStep() {
    return S().inFixed;
}

} // namespace eng
