#pragma once
#include "engine/time/DateTime.h"

#include <cstdint>

namespace eng {

// The wall clock the game reads dates from. Tests replace it with a fake one that only moves when told.
// Thread-safe: background timers read it while the main thread sets it.
class Clock {
public:
    // Local time: the system's local time zone, or the fake time when one is set.
    static DateTime Now();
    // Under a fake clock this is the fake local time minus the fake UTC offset.
    static DateTime UtcNow();
    // Now().Ticks().
    static int64_t Ticks();

    // Makes Now() return this local time until it is advanced or the system clock is restored.
    static void SetFake(DateTime localNow);
    // Local minus UTC, in seconds, for UtcNow() under a fake clock; 0 unless set.
    static void SetFakeUtcOffsetSeconds(int seconds);
    // Moves a fake clock on (or back, when negative); does nothing to the system clock.
    static void Advance(double seconds);
    // Back to the system clock; the fake offset is reset to 0.
    static void UseSystem();
    static bool IsFake();
};

} // namespace eng
