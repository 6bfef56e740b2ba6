/*
 * Drives the Clock in its fake and system modes and compares what it reports with DateTime values
 * built from fields. Mode, fake time and offset are static state, so they would leak from one test
 * to the next without the fixture's teardown. Tests on the fake clock can demand exact times,
 * while those on the system clock have to allow a tolerance.
 */
#include "engine/time/Clock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <string>
#include <thread>

using namespace eng;

namespace {

// Every test leaves the clock on the system time.
class ClockTest : public ::testing::Test {
protected:
    void TearDown() override { Clock::UseSystem(); }
    static DateTime At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
        // value() throws on an empty optional, so an impossible date in a test ends that test at
        // once.
        return DateTime::FromFields(y, mo, d, h, mi, s).value();
    }
};

} // namespace

TEST_F(ClockTest, FakeClockHoldsUntilAdvanced) {
    Clock::SetFake(At(2024, 12, 31, 23, 59, 30));
    EXPECT_TRUE(Clock::IsFake());
    EXPECT_EQ(Clock::Now(), At(2024, 12, 31, 23, 59, 30));
    EXPECT_EQ(Clock::Now(), Clock::Now());
    EXPECT_EQ(Clock::Ticks(), At(2024, 12, 31, 23, 59, 30).Ticks());

    // 23:59:30 plus 45.5 s is 00:00:15.5 on New Year's Day; At takes no milliseconds, hence the
    // extra AddSeconds below.
    Clock::Advance(45.5);
    EXPECT_EQ(Clock::Now(), At(2025, 1, 1, 0, 0, 15).AddSeconds(0.5));
    EXPECT_EQ(Clock::Now().DayOfYear(), 1);
    Clock::Advance(-15.5);
    EXPECT_EQ(Clock::Now(), At(2025, 1, 1));
}

TEST_F(ClockTest, FakeUtcIsLocalMinusTheOffset) {
    Clock::SetFake(At(2024, 6, 1, 3, 0, 0));
    EXPECT_EQ(Clock::UtcNow(), Clock::Now());
    Clock::SetFakeUtcOffsetSeconds(8 * 3600);
    EXPECT_EQ(Clock::UtcNow(), At(2024, 5, 31, 19, 0, 0));
    Clock::Advance(60);
    EXPECT_EQ(Clock::UtcNow(), At(2024, 5, 31, 19, 1, 0));

    Clock::UseSystem();
    Clock::SetFake(At(2024, 6, 1));
    EXPECT_EQ(Clock::UtcNow(), At(2024, 6, 1)) << "the offset outlived the fake clock";
}

TEST_F(ClockTest, SystemClockFollowsTheWallClockAndIgnoresAdvance) {
    Clock::SetFake(At(2001, 1, 1));
    Clock::UseSystem();
    EXPECT_FALSE(Clock::IsFake());
    Clock::Advance(1e6);
    const int64_t wall = static_cast<int64_t>(std::time(nullptr));
    EXPECT_NEAR(static_cast<double>(Clock::UtcNow().ToUnixSeconds()), static_cast<double>(wall), 5.0);
    // Local fields are counted here as if they were UTC, so the gap is the zone's offset; 15 hours
    // covers zones up to UTC+14.
    EXPECT_NEAR(static_cast<double>(Clock::Now().ToUnixSeconds()), static_cast<double>(wall), 15 * 3600.0);
}

// Now() is read in the process's local zone; a zone eight hours ahead of UTC shows as such.
TEST_F(ClockTest, SystemNowIsLocalTime) {
    const char* old = std::getenv("TZ");
    // Copied because setenv may invalidate the string getenv returned.
    const std::string saved = old ? old : "";
    // POSIX gives the offset as UTC minus local time, so "UTC-8" is eight hours ahead.
    setenv("TZ", "UTC-8", 1);
    tzset();
    const double offset = Clock::Now() - Clock::UtcNow();
    if (old) {
        setenv("TZ", saved.c_str(), 1);
    } else {
        unsetenv("TZ");
    }
    tzset();
    EXPECT_EQ(std::lround(offset / 60), 8 * 60);
}

TEST_F(ClockTest, BackgroundReadersSeeWholeValues) {
    const DateTime start = At(2024, 1, 1);
    Clock::SetFake(start);
    std::thread reader([&] {
        for (int i = 0; i < 2000; ++i) {
            // Advance only moves forward here, so a mix of old and new bytes would tend to fall
            // outside 0 to 2000.
            const double s = Clock::Now() - start;
            ASSERT_GE(s, 0.0);
            ASSERT_LE(s, 2000.0);
        }
    });
    for (int i = 0; i < 2000; ++i)
        Clock::Advance(1);
    reader.join();
    EXPECT_EQ(Clock::Now(), start.AddSeconds(2000));
}
