#include "engine/core/Log.h"
#include "engine/store/PlayerPrefs.h"
#include "tests/game/modes/PkFixture.h"

using namespace eng;

namespace {

class PkRivalTest : public PkFixture {
protected:
    struct Range {
        int lo, hi;
    };
    // Draws the rival tank `draws` times and checks every draw falls in the range; the counters are reset before
    // each draw by `prepare`.
    void ExpectDraws(int index, Range r, const std::function<void()>& prepare, int draws = 60) {
        for (int k = 0; k < draws; ++k) {
            prepare();
            const int got = mgr->GetRivalRoleI(index);
            ASSERT_GE(got, r.lo) << "tank " << index;
            ASSERT_LE(got, r.hi) << "tank " << index;
        }
    }
};

TEST_F(PkRivalTest, TheFirstTwoMatchesEverGiveALowerTankAndTheCountStopsAtTwo) {
    struct Case {
        int index;
        Range r;
    };
    // One tank of reach below: the opening picks from under index - 1, or under the index itself at the bottom.
    for (const Case& c : {Case{0, {0, 0}}, Case{1, {0, 0}}, Case{3, {0, 1}}, Case{6, {0, 4}}})
        ExpectDraws(c.index, c.r, [] { BattleModeManager::pkMatchRivalNum = 0; });

    BattleModeManager::pkMatchRivalNum = 0;
    mgr->matchRivalConfig.assign(Data::MaxPlayer, {1, 1, 0.f, 0.f, 0.f, 0.f});
    mgr->GetRivalRoleI(3);
    mgr->GetRivalRoleI(3);
    EXPECT_EQ(BattleModeManager::pkMatchRivalNum, 2);
    EXPECT_EQ(PlayerPrefs::GetInt("pkMatchRivalNum"), 2);
    // From the third match on, with no chance of a weaker or stronger tank, a near one: 2 to 4.
    ExpectDraws(3, {2, 4}, [] {});
    EXPECT_EQ(BattleModeManager::pkMatchRivalNum, 2);
}

TEST_F(PkRivalTest, TheChancesPickAWeakerAStrongerOrANearTank) {
    struct Case {
        const char* what;
        float weaker, stronger;
        int index;
        Range r;
    };
    for (const Case& c : {
             Case{"weaker", 1.f, 0.f, 3, {0, 1}},
             Case{"stronger", 0.f, 1.f, 3, {4, 6}},
             Case{"near", 0.f, 0.f, 3, {2, 4}},
             // Nothing is weaker than tank 0, so the weaker chance falls through to the stronger branch.
             Case{"weaker at the bottom", 1.f, 0.f, 0, {1, 6}},
             // The top tank's reach ends at itself: the stronger branch is never taken.
             Case{"stronger at the top", 0.f, 1.f, 6, {5, 6}},
         }) {
        SCOPED_TRACE(c.what);
        mgr->matchRivalConfig.assign(Data::MaxPlayer, {1, 1, c.weaker, c.stronger, 0.f, 0.f});
        ExpectDraws(c.index, c.r, [] { BattleModeManager::pkMatchRivalNum = 2; });
    }
}

TEST_F(PkRivalTest, FiveWinsForceAStrongerTankOnceAndResetTheWinCount) {
    mgr->matchRivalConfig.assign(Data::MaxPlayer, {1, 1, 1.f, 0.f, 0.f, 0.f});
    struct Case {
        int index;
        Range r;
    };
    for (const Case& c : {Case{3, {4, 6}}, Case{0, {1, 6}}, Case{6, {6, 6}}}) {
        ExpectDraws(c.index, c.r, [] {
            BattleModeManager::pkMatchRivalNum = 2;
            BattleModeManager::pkSuccessNum = 5;
        });
        EXPECT_EQ(BattleModeManager::pkSuccessNum, 0);
    }
    // Four wins are not enough: the weaker chance of 1 applies.
    ExpectDraws(3, {0, 1}, [] {
        BattleModeManager::pkMatchRivalNum = 2;
        BattleModeManager::pkSuccessNum = 4;
    });
    EXPECT_EQ(BattleModeManager::pkSuccessNum, 4);
}

TEST_F(PkRivalTest, TheRivalTakesTheLevelClosestToThePlayersFightValueAndIsKeptOverARestart) {
    mgr->InitManager();
    data->curPlayerI = 2;
    data->_savePlayers[2].level = 3;
    // Fight 120 + 22 * 3 = 186 and no margin below: the target is 186 exactly. The opening gives tank 0, whose
    // levels fight 100, 120, ..., 280: level 4 (180) is closest.
    mgr->matchRivalConfig[2].minBattlePercent = 0.f;
    mgr->GetRival();
    ASSERT_TRUE(mgr->mRivalData);
    EXPECT_TRUE(mgr->beHasRival);
    EXPECT_EQ(mgr->mRivalData->roleI, 0);
    EXPECT_EQ(mgr->mRivalData->level, 4);
    EXPECT_EQ(mgr->mRivalData->battleNum, 180);
    EXPECT_FALSE(mgr->mRivalData->name.empty());
    EXPECT_EQ(PlayerPrefs::GetInt("beHasRival"), 1);
    EXPECT_EQ(PlayerPrefs::GetString("mRivalDataname"), mgr->mRivalData->name);
    EXPECT_EQ(PlayerPrefs::GetInt("mRivalDatalevel"), 4);
    EXPECT_EQ(PlayerPrefs::GetInt("mRivalDatabattleNum"), 180);
    const std::string name = mgr->mRivalData->name;

    Restart();
    ASSERT_TRUE(mgr->mRivalData);
    EXPECT_EQ(mgr->mRivalData->name, name);
    EXPECT_EQ(mgr->mRivalData->level, 4);
    EXPECT_EQ(mgr->mRivalData->battleNum, 180);

    mgr->ClearRivalData();
    EXPECT_FALSE(mgr->mRivalData);
    Restart();
    EXPECT_FALSE(mgr->beHasRival);
    EXPECT_FALSE(mgr->mRivalData);
}

TEST_F(PkRivalTest, TheMaximumLevelIsNotTriedAndTheTargetLiesInTheMarginBelow) {
    data->curPlayerI = 6;
    // Forced to the top tank: fights 160 + 26 lv.
    auto forced = [] {
        BattleModeManager::pkMatchRivalNum = 2;
        BattleModeManager::pkSuccessNum = 5;
    };
    mgr->matchRivalConfig[6].minBattlePercent = 0.f;
    data->_savePlayers[6].level = 10;
    forced();
    mgr->GetRival();
    // 420 would be level 10, the maximum: the closest tried is level 9 (394).
    EXPECT_EQ(mgr->mRivalData->roleI, 6);
    EXPECT_EQ(mgr->mRivalData->level, 9);
    EXPECT_EQ(mgr->mRivalData->battleNum, 394);

    // A margin of half: the target lies from 210 to 420, so levels 2 (212) to 9.
    mgr->matchRivalConfig[6].minBattlePercent = 0.5f;
    for (int k = 0; k < 40; ++k) {
        forced();
        mgr->GetRival();
        ASSERT_GE(mgr->mRivalData->level, 2);
        ASSERT_LE(mgr->mRivalData->level, 9);
        ASSERT_EQ(mgr->mRivalData->battleNum, 160 + 26 * mgr->mRivalData->level);
    }
}

TEST_F(PkRivalTest, NamesJoinAFirstAndASecondHalfFromTheShippedTables) {
    ASSERT_GE(mgr->nameX.size(), 100u);
    ASSERT_GE(mgr->nameM.size(), 100u);
    for (const std::string& part : mgr->nameX)
        EXPECT_EQ(part.find_first_of(" ,\r\n"), std::string::npos) << part;
    for (int k = 0; k < 20; ++k) {
        const std::string name = mgr->GetRivalName();
        bool joined = false;
        for (const std::string& x : mgr->nameX)
            if (name.rfind(x, 0) == 0)
                for (const std::string& m : mgr->nameM)
                    if (name == x + m) joined = true;
        EXPECT_TRUE(joined) << name;
    }
}

TEST_F(PkRivalTest, WithoutAManagerTheAccessorSaysSo) {
    Object::Destroy(&mgr->gameObject());
    w.Step();
    EXPECT_EQ(BattleModeManager::Instance(), nullptr);
    EXPECT_TRUE(w.log().Contains("mInstance is not Exist"));
}

} // namespace
