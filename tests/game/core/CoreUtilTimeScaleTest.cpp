/*
 * Checks that TimeScale counts pause requests and writes the engine's time scale to match: 0 while
 * a request is pending, the normal scale once the last one is released. The tests drive the static
 * calls directly and read both the counter and the engine's scale.
 */
#include "engine/core/Time.h"
#include "game/core/TimeScale.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

using namespace eng;

namespace {

class TimeScaleTest : public ::testing::Test {
protected:
    // The counter lives for the whole process; every test starts from a running game.
    TimeScaleTest() {
        TimeScale::pauseNum = 0;
        TimeScale::normalTimeScale = 1.f;
    }
    // Resetting here as well keeps a count left by a failed test away from tests outside this
    // fixture.
    ~TimeScaleTest() override {
        TimeScale::pauseNum = 0;
        TimeScale::normalTimeScale = 1.f;
    }
    TestWorld w;
};

} // namespace

TEST_F(TimeScaleTest, TheGameRunsAgainOnlyWhenEveryRequestIsReleased) {
    TimeScale::SetPause(true);
    TimeScale::SetPause(true);
    EXPECT_EQ(Time::timeScale(), 0.f);
    TimeScale::SetPause(false);
    EXPECT_TRUE(TimeScale::GetCurIsPause());
    EXPECT_EQ(Time::timeScale(), 0.f);
    const float before = Time::time();
    w.Step(5);
    EXPECT_EQ(Time::time(), before);
    TimeScale::SetPause(false);
    EXPECT_FALSE(TimeScale::GetCurIsPause());
    EXPECT_EQ(Time::timeScale(), 1.f);
    w.Step();
    EXPECT_GT(Time::time(), before);
}

TEST_F(TimeScaleTest, AReleaseWithNothingPendingChangesNothing) {
    // 0.5 is a marker: a surplus release that wrote the normal scale would turn it into 1.
    Time::SetTimeScale(0.5f);
    TimeScale::SetPause(false);
    EXPECT_EQ(TimeScale::pauseNum, 0);
    EXPECT_EQ(Time::timeScale(), 0.5f);
    TimeScale::SetPause(true);
    TimeScale::SetPause(false);
    TimeScale::SetPause(false);
    EXPECT_EQ(TimeScale::pauseNum, 0);
    EXPECT_EQ(Time::timeScale(), 1.f);
}

TEST_F(TimeScaleTest, ANewNormalScaleWaitsForThePauseToEnd) {
    TimeScale::SetPause(true);
    TimeScale::SetNormalTimeScale(2.f);
    EXPECT_EQ(Time::timeScale(), 0.f);
    TimeScale::SetPause(false);
    EXPECT_EQ(Time::timeScale(), 2.f);
    TimeScale::SetNormalTimeScale(1.f);
    EXPECT_EQ(Time::timeScale(), 1.f);
}

TEST_F(TimeScaleTest, APauseRequestFreezesTheGameAgainEvenWhenSomethingElseUnfroze) {
    TimeScale::SetPause(true);
    // Changes the engine's scale without TimeScale knowing, so the count stays 1. The next request
    // has to write 0 again, not just count up to 2.
    Time::SetTimeScale(1.f);
    TimeScale::SetPause(true);
    EXPECT_EQ(Time::timeScale(), 0.f);
    EXPECT_EQ(TimeScale::pauseNum, 2);
}
