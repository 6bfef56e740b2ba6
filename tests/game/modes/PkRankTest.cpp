/*
 * Tests the PK ranking that BattleModeManager keeps: how rows get points and names, how the
 * player's place is found, how points drift with time, and how a new server date turns yesterday's
 * place into a reward. The tests mostly set the manager's public fields, call one method, and
 * compare the fields with what PlayerPrefs holds. Restart() reads the saved state back as a new
 * start would, so a test that crosses into another day sets the server date with ServerReply
 * before it. Much of the data is random, so checks use ranges, or narrow the configuration until
 * one result is possible.
 */
#include "engine/core/Log.h"
#include "engine/store/PlayerPrefs.h"
#include "game/core/GamePrefs.h"
#include "game/shop/PanelLotteryGet.h"
#include "tests/game/modes/PkFixture.h"

#include <algorithm>
#include <functional>
#include <numeric>

using namespace eng;

namespace {

class PkRankTest : public PkFixture {
protected:
    // Rows of the given points, named r0, r1, ... in that order.
    void SetRows(const std::vector<int>& points) {
        // Only the list in memory changes. Nothing is sorted or saved here, so a test can hand
        // over rows in any order.
        mgr->battleDataRankList.clear();
        for (size_t i = 0; i < points.size(); ++i) {
            BattleObjData row;
            row.name = "r" + std::to_string(i);
            row.championshipPoints = points[i];
            mgr->battleDataRankList.push_back(row);
        }
    }
    // Walks the values backwards and asks for ascending order, which accepts equal neighbours: 9,
    // 7, 5, 5 passes.
    static bool Descending(const std::vector<int>& v) { return std::is_sorted(v.rbegin(), v.rend()); }
    static int Sum(const std::vector<int>& v) { return std::accumulate(v.begin(), v.end(), 0); }
};

TEST_F(PkRankTest, TheFirstStartBuildsAListForTheBandOfZeroPointsAndPlacesNobody) {
    mgr->InitManager();
    ASSERT_EQ(mgr->battleDataRankList.size(), 6u);
    const std::vector<int> pts = Points(*mgr);
    // Band 0..9: the top is 10, every row below 1 to 3 less, never below 1.
    EXPECT_EQ(pts.front(), 10);
    for (size_t i = 1; i < pts.size(); ++i) {
        // A row may equal the one above it only at the floor of 1: 10, 7, 4, 1, 1, 1 passes, while
        // 4 followed by 4 fails.
        EXPECT_GE(pts[i - 1] - pts[i], pts[i] == 1 ? 0 : 1) << i;
        EXPECT_LE(pts[i - 1] - pts[i], 3) << i;
        EXPECT_GE(pts[i], 1) << i;
    }
    for (const std::string& n : Names(*mgr))
        EXPECT_FALSE(n.empty());
    EXPECT_EQ(mgr->playerChampionshipPoint, 0);
    EXPECT_EQ(mgr->playerBattleRankIndex, 0);
    // -1 stands for no reward waiting; 0 could not, because it is the reward row of first place.
    EXPECT_EQ(mgr->playerBattleRankRewardIndex, -1);
    EXPECT_EQ(PlayerPrefs::GetString("BattleModeCurDataTime"), kDay1);
    EXPECT_EQ(PlayerPrefs::GetInt("battleDataRankListCount"), 6);
    EXPECT_EQ(PlayerPrefs::GetInt("playerBattleRankRewardIndex"), -1);
}

TEST_F(PkRankTest, RowPointsFollowTheBandFallByTheSubtractionAndNeverGoDown) {
    // The factors and the subtractions each have equal ends, which takes the chance out of the
    // list: the top is 100 * 1.5 = 150 and each further row is 5 less.
    mgr->pointConfigOnPlayer = {{0, 100, 100, 1.5f, 1.5f, 5, 5}};
    // 32 rows are enough to reach the floor: row 29 has 150 - 145 = 5, and row 30 would have 0 and
    // gets 1.
    mgr->battleRankNum = 32;
    mgr->CreatNewBattleRank();
    const std::vector<int> pts = Points(*mgr);
    struct Row {
        size_t index;
        int points;
    };
    // 150 - 5 k, and a subtraction that reaches 0 or less gives 1.
    for (const Row& r : {Row{0, 150}, Row{1, 145}, Row{2, 140}, Row{29, 5}, Row{30, 1}, Row{31, 1}})
        EXPECT_EQ(pts.at(r.index), r.points) << r.index;

    struct Case {
        int index, current, last, expected;
    };
    // The larger of the row's present points and the computed points wins. Row 1 under 150
    // computes 145, which replaces 100 but not 146; row 3 under 3 computes -2, which becomes 1.
    for (const Case& c : {Case{0, 200, 0, 200}, Case{1, 100, 150, 145}, Case{1, 146, 150, 146}, Case{3, 0, 3, 1}})
        EXPECT_EQ(mgr->GetChampionshipPoints(c.index, c.current, c.last), c.expected) << c.index << " " << c.current;
    // Outside every band the value is 0, so rows keep what they have.
    mgr->playerChampionshipPoint = 500;
    // The floor of 1 does not apply here either: a row at 0 stays at 0.
    EXPECT_EQ(mgr->GetChampionshipPoints(0, 7, 0), 7);
    EXPECT_EQ(mgr->GetChampionshipPoints(2, 0, 9), 0);
}

TEST_F(PkRankTest, ABandChangeRefitsTheListUpwardsOnlyAndTheSameBandLeavesItAlone) {
    mgr->InitManager();
    std::vector<int> before = Points(*mgr);
    // The second argument sets the points outright, and -1 there leaves only the first argument to
    // be added. 12 points leave the band of 0 to 9 for one whose top row has 20.
    mgr->SetPlayerChampionshipPoint(0, 12);
    mgr->RefreshBattleRankOnPlayer();
    std::vector<int> after = Points(*mgr);
    EXPECT_EQ(after.front(), 20);
    EXPECT_TRUE(Descending(after));
    for (size_t i = 0; i < after.size(); ++i)
        EXPECT_GE(after[i], before[i]) << i;
    EXPECT_EQ(mgr->lastPlayerChampionshipPoint, 12);
    EXPECT_EQ(PlayerPrefs::GetInt("lastPlayerChampionshipPoint"), 12);

    before = after;
    // 19 is in the same band as 12, so neither the rows nor lastPlayerChampionshipPoint move. The
    // latter keeps the points of the last band change, not the latest points.
    mgr->SetPlayerChampionshipPoint(0, 19);
    mgr->RefreshBattleRankOnPlayer();
    EXPECT_EQ(Points(*mgr), before);
    EXPECT_EQ(mgr->lastPlayerChampionshipPoint, 12);

    // Back into a lower band: no row falls, though a row may rise to follow the row above it.
    mgr->SetPlayerChampionshipPoint(0, 3);
    mgr->RefreshBattleRankOnPlayer();
    after = Points(*mgr);
    EXPECT_EQ(after.front(), 20);
    for (size_t i = 0; i < after.size(); ++i)
        EXPECT_GE(after[i], before[i]) << i;
    // The remembered points follow a change to a lower band too, although the top row keeps its
    // 20.
    EXPECT_EQ(mgr->lastPlayerChampionshipPoint, 3);
}

TEST_F(PkRankTest, TheSortKeepsEqualRowsInOrderAndPlacesThePlayerBeforeTheFirstRowWithFewerPoints) {
    // r0 and r2 both have 5 points, so their order after the sort shows whether ties keep their
    // places.
    SetRows({5, 9, 5, 7});
    // 33 is a marker no sort of four rows could produce, so finding it later proves that nothing
    // was written.
    GamePrefs::SetInt("playerBattleRankIndex", 33);
    mgr->playerChampionshipPoint = 5;
    mgr->SortBattleRankData();
    EXPECT_EQ(Points(*mgr), (std::vector<int>{9, 7, 5, 5}));
    EXPECT_EQ(Names(*mgr), (std::vector<std::string>{"r1", "r3", "r0", "r2"}));
    // As many points as the last row: not placed, and the stored place is left alone.
    EXPECT_EQ(mgr->playerBattleRankIndex, 0);
    EXPECT_EQ(PlayerPrefs::GetInt("playerBattleRankIndex"), 33);
    // The next point change puts a player below the list at 50 to 59.
    mgr->SetPlayerChampionshipPoint(0, 5);
    EXPECT_GE(mgr->playerBattleRankIndex, 50);
    EXPECT_LE(mgr->playerBattleRankIndex, 59);
    EXPECT_EQ(PlayerPrefs::GetInt("playerBattleRankIndex"), mgr->playerBattleRankIndex);

    mgr->playerChampionshipPoint = 6;
    mgr->UpdatePlayerBattleRankIndex();
    // Places count from 1. With 6 points the rows of 9 and 7 stay ahead, which gives place 3; with
    // 10 nobody is ahead, which gives place 1.
    EXPECT_EQ(mgr->playerBattleRankIndex, 3);
    EXPECT_EQ(PlayerPrefs::GetInt("playerBattleRankIndex"), 3);
    mgr->playerChampionshipPoint = 10;
    mgr->UpdatePlayerBattleRankIndex();
    EXPECT_EQ(mgr->playerBattleRankIndex, 1);
}

TEST_F(PkRankTest, APlaceOutsideTheShownTwentyDriftsUpButNeverBelowTwentyOne) {
    struct Case {
        int start, lo, hi;
    };
    // Place 0 is replaced by a made-up one, 1 and 20 are real places and stay, 21 is the limit of
    // the drift, and 22 and 59 move up by 0 or 1.
    for (const Case& c :
         {Case{0, 50, 59}, Case{1, 1, 1}, Case{20, 20, 20}, Case{21, 21, 21}, Case{22, 21, 22}, Case{59, 58, 59}}) {
        // The step is random, so each case is repeated to catch a rare bad draw. The start is set
        // again each time, which keeps the steps from adding up.
        for (int k = 0; k < 40; ++k) {
            mgr->playerBattleRankIndex = c.start;
            mgr->RefreshPlayerBattleRankIndex();
            ASSERT_GE(mgr->playerBattleRankIndex, c.lo) << c.start;
            ASSERT_LE(mgr->playerBattleRankIndex, c.hi) << c.start;
            ASSERT_EQ(PlayerPrefs::GetInt("playerBattleRankIndex"), mgr->playerBattleRankIndex);
        }
    }
    // Two wins below the list with no sort between: 50 to 59, then 0 or 1 less.
    for (int k = 0; k < 40; ++k) {
        mgr->playerBattleRankIndex = 0;
        mgr->SetPlayerChampionshipPoint(1, -1);
        mgr->SetPlayerChampionshipPoint(1, -1);
        ASSERT_GE(mgr->playerBattleRankIndex, 49);
        ASSERT_LE(mgr->playerBattleRankIndex, 59);
    }
}

TEST_F(PkRankTest, PointsDriftUpOncePerTimerPeriodAndNotInTheRankTestMode) {
    mgr->InitManager();
    w.Step();
    const std::vector<int> start = Points(*mgr);
    // The period is 30 s: 29 s fall short of it, and the next 1.5 s cross it once.
    w.RunFor(29.f);
    EXPECT_EQ(Points(*mgr), start);
    w.RunFor(1.5f);
    const std::vector<int> once = Points(*mgr);
    EXPECT_TRUE(Descending(once));
    // Six rows gaining 1 to 3 each add between 6 and 18 in all.
    const int gained = Sum(once) - Sum(start);
    // Every row gains 1 to 3.
    EXPECT_GE(gained, 6);
    EXPECT_LE(gained, 18);
    // The sum alone would still pass if one row stood still while another gained more, so each row
    // is checked as well.
    for (size_t i = 0; i < once.size(); ++i)
        EXPECT_GT(once[i], start[i]) << i;
    w.RunFor(31.f);
    EXPECT_GT(Sum(Points(*mgr)), Sum(once));
    // What drifted is saved.
    const std::vector<int> now = Points(*mgr);
    Restart();
    EXPECT_EQ(Points(*mgr), now);

    initSet->beTestRankReward = true;
    const std::vector<int> frozen = Points(*mgr);
    // 100 s cover three full periods, so a running timer would have shown.
    w.RunFor(100.f);
    EXPECT_EQ(Points(*mgr), frozen);
}

// The title screen starts the manager each time it shows; a timer per start used to make the list drift twice
// as fast after the second visit, and faster with every one after it.
TEST_F(PkRankTest, StartingTheManagerAgainKeepsOnePointsTimer) {
    // Nothing drifts before the start.
    SetRows({3, 2, 1});
    w.RunFor(40.f);
    EXPECT_EQ(Points(*mgr), (std::vector<int>{3, 2, 1}));

    // The gain is drawn from 1 up to but not including 2, so it is exactly 1 and the drifts can be
    // counted from the points.
    mgr->battleRankRefreshConfig = {30.f, 1, 2};
    mgr->InitManager();
    w.RunFor(10.f);
    mgr->InitManager();
    w.RunFor(10.f);
    mgr->InitManager();
    // The starts came at 0, 10 and 20 s, and the count runs from 20 to 115 s. A timer kept from
    // the first start fires at 30, 60 and 90 s, one made by the last start at 50, 80 and 110 s:
    // three drifts either way. Three timers together would give nine.
    const std::vector<int> start = Points(*mgr);
    // Every drift adds exactly 1 to each row: one timer gives one drift per 30 s.
    w.RunFor(95.f);
    const std::vector<int> after = Points(*mgr);
    ASSERT_EQ(after.size(), start.size());
    for (size_t i = 0; i < after.size(); ++i)
        EXPECT_EQ(after[i] - start[i], 3) << i;
}

TEST_F(PkRankTest, NamesChangeOnTheFirstFrameAndThenOncePerNamePeriod) {
    // The first entry gives rows 0 to 2 new names, and the second shuffles the names of rows 3 to
    // 99.
    mgr->refreshBankPlayerName = {{false, true, 0, 2, 0.f}, {true, false, 3, 99, 0.f}};
    mgr->InitManager();
    const std::vector<std::string> start = Names(*mgr);
    // One entry in each pool leaves 甲一 as the only name that can be drawn. The pools change after
    // InitManager, so the names in start come from the usual ones.
    mgr->nameX = {"甲"};
    mgr->nameM = {"一"};
    w.Step();
    std::vector<std::string> now = Names(*mgr);
    ASSERT_EQ(now.size(), 6u);
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(now[i], "甲一") << i;
    // Rows 3 to the end (the range is cut to the list) only swap their names among themselves.
    std::vector<std::string> tailBefore(start.begin() + 3, start.end()), tailAfter(now.begin() + 3, now.end());
    // Sorting both copies compares which names are present and ignores their order, as a shuffle
    // may leave any order.
    std::sort(tailBefore.begin(), tailBefore.end());
    std::sort(tailAfter.begin(), tailAfter.end());
    EXPECT_EQ(tailAfter, tailBefore);
    for (size_t i = 0; i < now.size(); ++i)
        EXPECT_EQ(PlayerPrefs::GetString("battleDataRankList" + std::to_string(i) + "name"), now[i]);

    // A new pool makes the next renaming visible. 50 s after the first frame it has not come yet,
    // and after 61 s it has.
    mgr->nameX = {"乙"};
    w.RunFor(50.f);
    EXPECT_EQ(Names(*mgr)[0], "甲一");
    w.RunFor(11.f);
    EXPECT_EQ(Names(*mgr)[0], "乙一");
}

TEST_F(PkRankTest, YesterdaysPlaceChoosesTheRewardRowAndAClaimPaysItOnce) {
    struct Place {
        int place, row;
    };
    // The values sit on both edges of each reward band: 1 is row 0, 2 to 10 row 1, 11 to 60 row 2.
    // Place 0, which is nobody's, and 61 earn nothing.
    for (const Place& p :
         {Place{0, -1}, Place{1, 0}, Place{2, 1}, Place{10, 1}, Place{11, 2}, Place{60, 2}, Place{61, -1}}) {
        mgr->lastPlayerBattleRankIndex = p.place;
        mgr->CheckPlayerBattleRankReward();
        EXPECT_EQ(mgr->playerBattleRankRewardIndex, p.row) << p.place;
        EXPECT_EQ(PlayerPrefs::GetInt("playerBattleRankRewardIndex"), p.row) << p.place;
    }

    auto* lottery = Open<PanelLotteryGet>("PanelLotteryGet");
    struct Claim {
        int index, coins, diamonds;
        bool shown;
    };
    // Row 0 pays 100 diamonds and row 2 pays 500 coins. -1 has nothing to claim, and 7 lies
    // outside the table, so it pays nothing and leaves a warning.
    for (const Claim& c :
         {Claim{-1, 0, 0, false}, Claim{0, 0, 100, true}, Claim{2, 500, 0, true}, Claim{7, 0, 0, false}}) {
        data->saveCoin = data->saveDiamond = 0;
        // The panel and its number are cleared for each case, or the claim before would still
        // show.
        lottery->gameObject().SetActive(false);
        lottery->rewardNum = 0;
        mgr->playerBattleRankRewardIndex = c.index;
        mgr->GetRankRewardData();
        EXPECT_EQ(data->saveCoin, c.coins) << c.index;
        EXPECT_EQ(data->saveDiamond, c.diamonds) << c.index;
        EXPECT_EQ(lottery->gameObject().activeSelf(), c.shown) << c.index;
        EXPECT_EQ(lottery->rewardNum, c.coins + c.diamonds) << c.index;
        // The index goes back to -1 after every case, the bad row included, so a second claim
        // finds nothing to pay.
        EXPECT_EQ(mgr->playerBattleRankRewardIndex, -1) << c.index;
        // The default of 5 tells a stored -1 from a missing key.
        EXPECT_EQ(PlayerPrefs::GetInt("playerBattleRankRewardIndex", 5), -1) << c.index;
    }
    EXPECT_EQ(w.log().Count(LogLevel::Warning, "rank reward row 7"), 1);
}

TEST_F(PkRankTest, TheDayKeepsItsListPointsRewardAndRivalOverARestartAndANewServerDateStartsAFreshOne) {
    mgr->InitManager();
    for (int k = 0; k < 3; ++k) {
        // Each call adds 1, so three give the 3 points expected after the restart. That stays
        // inside the band of 0 to 9, and the list is not refitted.
        mgr->SetPlayerChampionshipPoint(1, -1);
        mgr->RefreshBattleRankOnPlayer();
    }
    mgr->GetRival();
    // The PK scene counts its entries.
    BattleModeManager::enterPKNum = 4;
    GamePrefs::SetInt("enterPKNum", 4);
    ASSERT_TRUE(GamePrefs::Save());
    const std::vector<std::string> names = Names(*mgr);
    const std::vector<int> points = Points(*mgr);
    // Below the list the wins gave a made-up place; the start's sort puts the player where the points are.
    ASSERT_GE(mgr->playerBattleRankIndex, 49);
    // Works out the place the sort will give: the first row below 3 points, counted from 1, or 0
    // if there is none. For a list of 10, 8, 5, 2, 1, 1 it is 4.
    const auto below = std::find_if(points.begin(), points.end(), [](int p) { return p < 3; });
    const int place = below == points.end() ? 0 : static_cast<int>(below - points.begin()) + 1;
    const BattleObjData rival = *mgr->mRivalData;

    Restart();
    EXPECT_EQ(Names(*mgr), names);
    EXPECT_EQ(Points(*mgr), points);
    EXPECT_EQ(mgr->playerChampionshipPoint, 3);
    EXPECT_EQ(mgr->playerBattleRankIndex, place);
    EXPECT_EQ(PlayerPrefs::GetInt("playerBattleRankIndex"), place);
    EXPECT_EQ(mgr->playerBattleRankRewardIndex, -1);
    EXPECT_EQ(BattleModeManager::enterPKNum, 4);
    EXPECT_EQ(BattleModeManager::pkMatchRivalNum, 1);
    ASSERT_TRUE(mgr->beHasRival && mgr->mRivalData);
    EXPECT_EQ(mgr->mRivalData->name, rival.name);
    EXPECT_EQ(mgr->mRivalData->roleI, rival.roleI);
    EXPECT_EQ(mgr->mRivalData->level, rival.level);
    EXPECT_EQ(mgr->mRivalData->battleNum, rival.battleNum);

    // The reply has to be there before the restart, because the start compares it with the stored
    // date to decide whether a new day begins.
    ServerReply(kDay2);
    Restart();
    EXPECT_EQ(BattleModeManager::enterPKNum, 0);
    EXPECT_EQ(mgr->playerChampionshipPoint, 0);
    EXPECT_EQ(mgr->lastPlayerChampionshipPoint, 0);
    // Yesterday's place picks the reward row: 1, 2 to 10, 11 to 60.
    const int row = place == 0 ? -1 : place == 1 ? 0 : place <= 10 ? 1 : 2;
    EXPECT_EQ(mgr->lastPlayerBattleRankIndex, place);
    EXPECT_EQ(mgr->playerBattleRankRewardIndex, row);
    // The old place has moved to lastPlayerBattleRankIndex, where the reward is looked up, so the
    // new day begins with the player unplaced.
    EXPECT_EQ(mgr->playerBattleRankIndex, 0);
    ASSERT_EQ(mgr->battleDataRankList.size(), 6u);
    EXPECT_EQ(Points(*mgr).front(), 10);
    EXPECT_NE(Names(*mgr), names);
    EXPECT_EQ(PlayerPrefs::GetString("BattleModeCurDataTime"), kDay2);
    // The new day leaves the stored rival for the next matching to replace.
    EXPECT_TRUE(mgr->beHasRival);

    // A further start on the same date must not lose a reward that was not claimed.
    Restart();
    EXPECT_EQ(mgr->playerBattleRankRewardIndex, row);
    data->saveCoin = data->saveDiamond = 0;
    mgr->GetRankRewardData();
    // Adding both balances checks the amount whichever currency the row pays in.
    EXPECT_EQ(data->saveCoin + data->saveDiamond, row < 0 ? 0 : mgr->rankRewardData[static_cast<size_t>(row)].nums);
    Restart();
    EXPECT_EQ(mgr->playerBattleRankRewardIndex, -1);
}

TEST_F(PkRankTest, OnlyAChangedServerDateStartsAPkDay) {
    struct Case {
        const char* what;
        std::function<void(PkFixture&)> replies;
        bool networkTestSwitch;
        bool newDay;
    };
    const std::vector<Case> cases = {
        {"no reply yet", [](PkFixture& f) { f.tarvic->dataTime.clear(), f.tarvic->beGetDateTime = false; }, false,
         false},
        {"the same date again", [](PkFixture& f) { f.ServerReply(kDay1); }, false, false},
        {"a new date", [](PkFixture& f) { f.ServerReply(kDay2); }, false, true},
        {"a reply without a date, none before",
         [](PkFixture& f) {
             // The loop has already given a dated reply, so the flag is cleared to make the empty
             // one count as the first.
             f.tarvic->beGetDateTime = false;
             f.ServerReply("");
         },
         false, false},
        // A dated reply, then one without: "0" is no date, and the day goes on.
        {"a reply without a date after a dated one", [](PkFixture& f) { f.ServerReply(""); }, false, false},
        {"a reply without a date under the network test switch", [](PkFixture& f) { f.ServerReply(""); }, true, true},
    };
    for (const Case& c : cases) {
        // Every case begins with day 1 both stored and last received, so no case depends on the
        // one before it.
        PlayerPrefs::SetString("BattleModeCurDataTime", kDay1);
        ServerReply(kDay1);
        initSet->beInter = c.networkTestSwitch;
        c.replies(*this);
        EXPECT_EQ(mgr->CheckNewDay(), c.newDay) << c.what;
        // The stored date moves only together with a reported new day; otherwise the next check
        // would compare against a wrong date.
        EXPECT_EQ(PlayerPrefs::GetString("BattleModeCurDataTime"), c.newDay ? tarvic->dataTime : kDay1) << c.what;
    }
}

} // namespace
