/*
 * Tests the energy counter alone in a small world: spending, timed refills, saving, restarting and
 * the cap. Start creates a counter with known limits, and Restart destroys it, moves the wall
 * clock and creates another, so the saved preferences are the only link between the two. A refill
 * needs both a clock change and a frame after it. Tests of damaged saves write the preferences
 * before Start, because the first frame already works from them.
 */
#include "engine/core/GameObject.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/time/Clock.h"
#include "engine/time/DateTime.h"
#include "game/garage/EnargyMgr.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <string>

using namespace eng;

namespace {

// Small round limits keep the sums readable: 600 seconds is ten minutes, shown as "10:00".
constexpr int kMax = 30;
constexpr int kPeriod = 600;

// An energy counter on a store of its own, with a wall clock that moves only with the frames and when told.
class EnergyTest : public ::testing::Test {
protected:
    EnargyMgr* Start() {
        GameObject* go = w.Create("EnargyMgr");
        EnargyMgr* e = go->AddComponent<EnargyMgr>();
        // The limits are set between adding the component and its first frame, in which the
        // counter already pays out points earned while closed.
        e->MAX_NUM = kMax;
        e->REVECT_TIME = kPeriod;
        w.Step();
        return e;
    }
    // The game closes, stays closed for `seconds` of wall-clock time and starts again.
    EnargyMgr* Restart(EnargyMgr* e, double seconds) {
        Object::Destroy(&e->gameObject());
        // A frame runs between the destroy and the clock jump, so the old counter does not live
        // through the time away and refill from it.
        w.Step();
        Clock::Advance(seconds);
        return Start();
    }
    static DateTime Saved() {
        const auto t = DateTime::Parse(PlayerPrefs::GetString(EnargyMgr::kKeyStartTime));
        // A missing or unreadable time becomes the default DateTime, which then fails the
        // comparison with a real start time.
        return t.value_or(DateTime());
    }
    static bool ClockSaved() { return PlayerPrefs::GetString(EnargyMgr::kKeyClockRuns) == "1"; }

    TestWorld w;
};

TEST_F(EnergyTest, AFirstStartIsFullWithTheClockStoppedAndWritesItsKeys) {
    EnargyMgr* e = Start();
    EXPECT_EQ(EnargyMgr::self, e);
    EXPECT_EQ(e->curEnargy, kMax);
    EXPECT_FALSE(e->beEnaryTime);
    EXPECT_EQ(PlayerPrefs::GetInt(EnargyMgr::kKeyEnargy, -1), kMax);
    EXPECT_TRUE(PlayerPrefs::HasKey(EnargyMgr::kKeyStartTime));
    EXPECT_EQ(PlayerPrefs::GetString(EnargyMgr::kKeyClockRuns), "0");
    w.RunFor(2.f);
    EXPECT_EQ(e->curEnargy, kMax);
    EXPECT_FALSE(e->beEnaryTime);
}

TEST_F(EnergyTest, SpendingTheLastPointStartsTheClockAndTheCountdown) {
    EnargyMgr* e = Start();
    // Writing the field sets the count without starting the clock, so the clock found running
    // below was started by the spend.
    e->curEnargy = 1;
    const DateTime spentAt = Clock::Now();
    ASSERT_TRUE(e->updateEnargy(-1));
    EXPECT_EQ(e->curEnargy, 0);
    EXPECT_TRUE(e->beEnaryTime);
    EXPECT_TRUE(ClockSaved());
    // The expected time goes through the text form as well, so whatever precision the text drops
    // is dropped on both sides.
    EXPECT_EQ(Saved(), DateTime::Parse(spentAt.ToString()));
    w.Step();
    EXPECT_EQ(e->getSubTime(), "10:00");
    w.RunFor(125.f);
    // 600 - 125 leaves 475 seconds, which is 7 minutes and 55 seconds.
    EXPECT_EQ(e->getSubTime(), "07:55");
    // With none left a start is refused and changes nothing.
    EXPECT_FALSE(e->updateEnargy(-1));
    EXPECT_EQ(e->curEnargy, 0);
    // On top of the 125 seconds already run this makes about 725, so one period is complete and a
    // second is not.
    Clock::Advance(kPeriod);
    w.Step();
    EXPECT_EQ(e->curEnargy, 1);
    EXPECT_EQ(PlayerPrefs::GetInt(EnargyMgr::kKeyEnargy, -1), 1);
}

TEST_F(EnergyTest, PointsEarnedWhileClosedArriveOnTheFirstFrameAndThePeriodCarriesOver) {
    EnargyMgr* e = Start();
    e->curEnargy = kMax - 4;
    ASSERT_TRUE(e->updateEnargy(-1));
    const DateTime start = Saved();
    // The count goes down with 25 points. 3.5 periods are 2100 seconds: three whole periods give
    // 28, and the remaining 300 seconds count towards the next point.
    e = Restart(e, 3.5 * kPeriod);
    EXPECT_EQ(e->curEnargy, kMax - 2);
    EXPECT_TRUE(e->beEnaryTime);
    // Moved by exactly three periods, not to now.
    EXPECT_EQ(Saved(), start.AddSeconds(3.0 * kPeriod));
    // Half a period is left, with one second of tolerance for the frames that ran meanwhile.
    EXPECT_NEAR(e->subTime, kPeriod / 2, 1);
    Clock::Advance(kPeriod / 2 + 1);
    w.Step();
    EXPECT_EQ(e->curEnargy, kMax - 1);
}

TEST_F(EnergyTest, ALongAbsenceFillsExactlyToTheMaximumAndStopsTheClock) {
    EnargyMgr* e = Start();
    e->curEnargy = 3;
    ASSERT_TRUE(e->updateEnargy(-1));
    // Two points plus a hundred periods would make 102; the refill ends at 30, and a full counter
    // needs no clock.
    e = Restart(e, 100.0 * kPeriod);
    EXPECT_EQ(e->curEnargy, kMax);
    EXPECT_FALSE(e->beEnaryTime);
    EXPECT_FALSE(ClockSaved());
}

TEST_F(EnergyTest, AClockSetBackRefillsNothing) {
    EnargyMgr* e = Start();
    e->curEnargy = 10;
    ASSERT_TRUE(e->updateEnargy(-1));
    Clock::Advance(-5.0 * kPeriod);
    w.RunFor(1.f);
    EXPECT_EQ(e->curEnargy, 9);
    // With the start time now in the future the elapsed time is negative, so the time left grows
    // to roughly 600 + 3000 seconds instead of paying out points.
    EXPECT_GT(e->subTime, kPeriod);
}

TEST_F(EnergyTest, TheCapAppliesToSpendsRefundsAndPurchasesButNotToGrants) {
    EnargyMgr* e = Start();
    // A refund at full energy stays full.
    ASSERT_TRUE(e->updateEnargy(1));
    EXPECT_EQ(e->curEnargy, kMax);
    // A purchase of more than is missing ends at the maximum.
    e->curEnargy = kMax - 3;
    // 27 + 10 would be 37 and is cut to 30, which also stops the clock and clears the countdown.
    ASSERT_TRUE(e->updateEnargy(10));
    EXPECT_EQ(e->curEnargy, kMax);
    EXPECT_FALSE(e->beEnaryTime);
    EXPECT_EQ(e->subTime, 0);
    // A redeem-code grant goes past it with the clock stopped; the next level start drops the surplus.
    e->curEnargy = kMax - 2;
    // AddEnargy does not apply the cap: 28 + 10 stays 38, and is saved as 38.
    e->AddEnargy(10);
    EXPECT_EQ(e->curEnargy, kMax + 8);
    EXPECT_FALSE(e->beEnaryTime);
    EXPECT_EQ(PlayerPrefs::GetInt(EnargyMgr::kKeyEnargy, -1), kMax + 8);
    w.RunFor(1.f);
    EXPECT_EQ(e->curEnargy, kMax + 8);
    ASSERT_TRUE(e->updateEnargy(-1));
    // 38 - 1 is 37, still above the maximum, so the cap brings it to 30 and the surplus is lost.
    EXPECT_EQ(e->curEnargy, kMax);
    // A grant that leaves it short starts the clock.
    e->curEnargy = 2;
    // The clock is forced to stopped so that the grant itself must be what starts it, as 2 + 1 is
    // still short of 30.
    e->beEnaryTime = false;
    e->AddEnargy(1);
    EXPECT_TRUE(e->beEnaryTime);
}

TEST_F(EnergyTest, AStartTimeThatDoesNotReadBackIsReportedAndTheClockStartsAgain) {
    PlayerPrefs::SetInt(EnargyMgr::kKeyEnargy, 12);
    PlayerPrefs::SetString(EnargyMgr::kKeyStartTime, "yesterday");
    PlayerPrefs::SetString(EnargyMgr::kKeyClockRuns, "1");
    EnargyMgr* e = Start();
    EXPECT_EQ(e->curEnargy, 12);
    EXPECT_TRUE(w.log().Contains("startEnargyTime")) << w.log().Dump();
    EXPECT_TRUE(DateTime::Parse(PlayerPrefs::GetString(EnargyMgr::kKeyStartTime)).has_value());
    // The saved count of 12 is kept; only the period begins anew, at its full ten minutes.
    EXPECT_EQ(e->getSubTime(), "10:00");
}

TEST_F(EnergyTest, ANegativeSavedCountIsReportedAndReadAsNone) {
    PlayerPrefs::SetInt(EnargyMgr::kKeyEnargy, -7);
    PlayerPrefs::SetString(EnargyMgr::kKeyClockRuns, "1");
    // A valid start time of now leaves the count as the only bad value and earns no point before
    // it is checked.
    PlayerPrefs::SetString(EnargyMgr::kKeyStartTime, Clock::Now().ToString());
    EnargyMgr* e = Start();
    EXPECT_EQ(e->curEnargy, 0);
    EXPECT_TRUE(w.log().Contains("curEnargy")) << w.log().Dump();
    EXPECT_FALSE(e->updateEnargy(-1));
}

TEST_F(EnergyTest, OnlyTheText1MeansTheSavedClockRuns) {
    for (const char* flag : {"1", "0", "true", ""}) {
        PlayerPrefs::SetInt(EnargyMgr::kKeyEnargy, kMax);
        PlayerPrefs::SetString(EnargyMgr::kKeyClockRuns, flag);
        GameObject* go = w.Create("EnargyMgr");
        EnargyMgr* e = go->AddComponent<EnargyMgr>();
        // The load is called directly, without a frame, because the count is full and a frame
        // could stop the clock before the flag is read.
        e->getEnargyData();
        EXPECT_EQ(e->beEnaryTime, std::string(flag) == "1") << flag;
        Object::Destroy(go);
        w.Step();
    }
}

TEST(EnergyCountdown, ReadsMinutesAndSeconds) {
    // Minutes are not carried into hours, so 6000 seconds reads "100:00", and a negative time
    // reads as zero.
    const struct {
        int seconds;
        const char* text;
    } cases[] = {{0, "00:00"},   {59, "00:59"},  {60, "01:00"},    {125, "02:05"},
                 {599, "09:59"}, {600, "10:00"}, {6000, "100:00"}, {-5, "00:00"}};
    for (const auto& c : cases)
        EXPECT_EQ(EnargyMgr::FormatSubTime(c.seconds), c.text) << c.seconds;
}

} // namespace
