#include "engine/time/Clock.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <mutex>
#include <optional>

namespace eng {

namespace {

std::mutex gMutex;
bool gFake = false;
DateTime gFakeNow;
int gFakeUtcOffset = 0;

struct SystemNow {
    std::time_t seconds;
    int64_t subTicks; // 100 ns units within the second
};

SystemNow ReadSystem() {
    using Ticks = std::chrono::duration<int64_t, std::ratio<1, DateTime::TicksPerSecond>>;
    const int64_t t = std::chrono::floor<Ticks>(std::chrono::system_clock::now().time_since_epoch()).count();
    int64_t secs = t / DateTime::TicksPerSecond;
    int64_t sub = t % DateTime::TicksPerSecond;
    if (sub < 0) {
        sub += DateTime::TicksPerSecond;
        --secs;
    }
    return {static_cast<std::time_t>(secs), sub};
}

DateTime SystemUtc() {
    const SystemNow n = ReadSystem();
    std::optional<DateTime> d = DateTime::FromUnixSeconds(n.seconds);
    return d ? *DateTime::FromTicks(d->Ticks() + n.subTicks) : DateTime();
}

DateTime SystemLocal() {
    static std::once_flag tzOnce;
    std::call_once(tzOnce, [] { tzset(); });
    const SystemNow n = ReadSystem();
    std::tm tm{};
    if (!localtime_r(&n.seconds, &tm)) {
        Log::Error("Clock: the system cannot give local time, using UTC");
        return SystemUtc();
    }
    // A leap second from the system is folded into the last ordinary second.
    std::optional<DateTime> d = DateTime::FromFields(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour,
                                                     tm.tm_min, std::min(tm.tm_sec, 59));
    if (!d) {
        Log::Error("Clock: the system's local time is outside the calendar, using UTC");
        return SystemUtc();
    }
    return *DateTime::FromTicks(d->Ticks() + n.subTicks);
}

} // namespace

DateTime Clock::Now() {
    {
        std::lock_guard lock(gMutex);
        if (gFake) return gFakeNow;
    }
    return SystemLocal();
}

DateTime Clock::UtcNow() {
    bool fake;
    DateTime local;
    int offset;
    {
        std::lock_guard lock(gMutex);
        fake = gFake;
        local = gFakeNow;
        offset = gFakeUtcOffset;
    }
    // Computed outside the lock: a clamp logs, and a log sink may read the clock.
    return fake ? local.AddSeconds(-offset) : SystemUtc();
}

int64_t Clock::Ticks() {
    return Now().Ticks();
}

void Clock::SetFake(DateTime localNow) {
    std::lock_guard lock(gMutex);
    gFake = true;
    gFakeNow = localNow;
}

void Clock::SetFakeUtcOffsetSeconds(int seconds) {
    std::lock_guard lock(gMutex);
    gFakeUtcOffset = seconds;
}

void Clock::Advance(double seconds) {
    // The sum is taken outside the lock (a clamp logs, and a log sink may read the clock) and stored only
    // if nobody set the clock meanwhile.
    for (;;) {
        DateTime from;
        {
            std::lock_guard lock(gMutex);
            if (!gFake) return;
            from = gFakeNow;
        }
        const DateTime to = from.AddSeconds(seconds);
        std::lock_guard lock(gMutex);
        if (!gFake) return;
        if (gFakeNow == from) {
            gFakeNow = to;
            return;
        }
    }
}

void Clock::UseSystem() {
    std::lock_guard lock(gMutex);
    gFake = false;
    gFakeUtcOffset = 0;
}

bool Clock::IsFake() {
    std::lock_guard lock(gMutex);
    return gFake;
}

} // namespace eng
