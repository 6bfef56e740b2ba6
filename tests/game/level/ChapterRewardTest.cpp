/*
 * Checks the payouts and combo counting of ChapterMgr on a bare world that holds only a manager
 * and a Data component, with no scene loaded. Each test writes its own small tables into the
 * manager, calls one of its methods and compares the result. The reward methods take a 0-based
 * chapter index while their table rows are numbered from 1. Random draws are repeated in loops, so
 * that the limits of a range or the certainty of a row show up.
 */
#include "engine/core/Random.h"
#include "game/core/Data.h"
#include "game/level/ChapterMgr.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

class ChapterRewardTest : public ::testing::Test {
protected:
    ChapterRewardTest() {
        mgr = w.Create("ChapterMgr")->AddComponent<ChapterMgr>();
        data = w.Create("Data")->AddComponent<Data>();
        mgr->chapterRewardBaseCoins = 100;
        mgr->minRewardCoinsRange = 20;
        mgr->maxRewardCoinsRange = 30;
        mgr->chapterCoinsAddNum = 10;
    }
    TestWorld w;
    ChapterMgr* mgr = nullptr;
    Data* data = nullptr;
};

TEST_F(ChapterRewardTest, CoinsAreDrawnFromTheChaptersRangeUpperBoundExcluded) {
    struct Case {
        int chapter, lo, hi;
    };
    for (const Case c : {Case{0, 120, 149}, Case{1, 120, 179}, Case{2, 150, 219}}) {
        int lo = 1 << 30, hi = -1;
        // The widest range here holds 70 values, so 3000 draws are all but certain to hit both
        // ends, and the extremes can be compared exactly.
        for (int i = 0; i < 3000; ++i) {
            const int v = mgr->getChapterRewardCoins(c.chapter);
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
        EXPECT_EQ(lo, c.lo) << c.chapter;
        EXPECT_EQ(hi, c.hi) << c.chapter;
    }
    // Far chapters and large steps do not wrap.
    mgr->chapterCoinsAddNum = 1 << 20;
    EXPECT_GT(mgr->getChapterRewardCoins(100000), 0);
}

TEST_F(ChapterRewardTest, DiamondsPayOnAFirstClearOrByTheirRowsOwnDraws) {
    // Each row is chapter, diamonds and percent chance. With 1 passed chapter saved, index 2 pays
    // 50 in spite of its 0 percent; with 5 saved, only the percent decides.
    mgr->chapterRewardDiamond = {{3, 50, 0}, {4, 7, 100}, {5, 9, 0}, {5, 11, 100}};
    data->savePassChapterI = 1;
    // Chapter index 2 (row 3) is the next to clear: it pays whatever its percent.
    EXPECT_EQ(mgr->getChapterRewardDiamond(2), 50);
    data->savePassChapterI = 5;
    for (int i = 0; i < 200; ++i) {
        EXPECT_EQ(mgr->getChapterRewardDiamond(2), 0);
        EXPECT_EQ(mgr->getChapterRewardDiamond(3), 7);
        // The first row of chapter 5 never pays; the second gets its own draw.
        EXPECT_EQ(mgr->getChapterRewardDiamond(4), 11);
    }
    // A chapter without a row pays nothing.
    EXPECT_EQ(mgr->getChapterRewardDiamond(20), 0);
}

TEST_F(ChapterRewardTest, FragmentsComeFromTheFirstRowOfTheChapterOrNotAtAll) {
    using K = Constant::T_IitemType;
    // Each row is chapter, item, lower bound and excluded upper bound, so {2, ..., 2, 5} yields 2,
    // 3 or 4. The second row for chapter 2 must not be drawn, which the item type check in the
    // loop shows.
    mgr->chapterRewardDebris = {
        {2, K::Debris_Role2_3_ZCJ, 2, 5}, {2, K::Debris_Role1_3_TTC, 9, 10}, {4, K::Debris_Role1_4_ZDC, 3, 3}};
    std::set<int> seen;
    for (int i = 0; i < 500; ++i) {
        const GameItem g = mgr->getChapterRewardDebris(1);
        EXPECT_EQ(g.itemType, K::Debris_Role2_3_ZCJ);
        seen.insert(g.itemNum);
    }
    EXPECT_EQ(seen, (std::set<int>{2, 3, 4}));
    // An empty range gives its lower bound.
    EXPECT_EQ(mgr->getChapterRewardDebris(3).itemNum, 3);
    // Index 0 would need a row for chapter 1; without one the result is zero coins, not a
    // fragment.
    const GameItem none = mgr->getChapterRewardDebris(0);
    EXPECT_EQ(none.itemType, K::Coins);
    EXPECT_EQ(none.itemNum, 0);
}

TEST_F(ChapterRewardTest, ComboStepsShowAtTheirCountsAndTheLastTwoAlternateBeyondTheTable) {
    mgr->ComboEnemyConfigues.ComboEnemyConf.resize(3);
    for (int i = 0; i < 3; ++i)
        mgr->ComboEnemyConfigues.ComboEnemyConf[static_cast<size_t>(i)].ComboNum =
            std::vector<int>{2, 5, 10}[static_cast<size_t>(i)];
    mgr->ComboEnemyConfigues.MaxComboIntervalAdd = 5;
    struct Case {
        int n, step;
    };
    // Inside the table only the exact counts 2, 5 and 10 show a step. Beyond 10 a step comes every
    // 5 kills, starting with the last but one: 15 gives step 1, 20 gives step 2 and 25 gives step
    // 1 again.
    for (const Case c : {Case{1, -1}, Case{2, 0}, Case{3, -1}, Case{5, 1}, Case{10, 2}, Case{11, -1}, Case{14, -1},
                         Case{15, 1}, Case{20, 2}, Case{25, 1}})
        EXPECT_EQ(mgr->ComboStepFor(c.n), c.step) << c.n;
    // A single step repeats itself; no steps or no interval show nothing beyond the table.
    mgr->ComboEnemyConfigues.ComboEnemyConf.resize(1);
    // The one remaining step has count 2, and 2 plus the interval of 5 makes 7.
    EXPECT_EQ(mgr->ComboStepFor(7), 0);
    mgr->ComboEnemyConfigues.MaxComboIntervalAdd = 0;
    EXPECT_EQ(mgr->ComboStepFor(7), -1);
    mgr->ComboEnemyConfigues.ComboEnemyConf.clear();
    EXPECT_EQ(mgr->ComboStepFor(2), -1);
}

TEST_F(ChapterRewardTest, AKillAfterTheWindowRanOutCountsAsDefeatedButStartsNoCombo) {
    mgr->ComboEnemyConfigues.ComboEnemyIntervalTm = 1.f;
    mgr->SetEnemyComboNum();
    EXPECT_EQ(mgr->CurEnemyComboNum, 1);
    EXPECT_FLOAT_EQ(mgr->tempEnemyComboTm, 1.f);
    // Zero stands for a combo window that has run out. The next kill still raises the defeated
    // count to 2 but leaves the combo at 1.
    mgr->tempEnemyComboTm = 0.f;
    mgr->SetEnemyComboNum();
    EXPECT_EQ(mgr->CurEnemyComboNum, 1);
    EXPECT_EQ(mgr->CurResucedEnemyNum, 2);
}

} // namespace
