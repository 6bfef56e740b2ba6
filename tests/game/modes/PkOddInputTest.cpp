#include "engine/core/Log.h"
#include "engine/store/PlayerPrefs.h"
#include "game/core/GamePrefs.h"
#include "tests/game/modes/PkFixture.h"

#include <climits>

using namespace eng;

namespace {

class PkOddInputTest : public PkFixture {};

TEST_F(PkOddInputTest, ADamagedRowCountInTheStoreIsLoggedAndANewListIsMade) {
    for (int count : {-3, 5000000}) {
        SCOPED_TRACE(count);
        GamePrefs::SetInt("battleDataRankListCount", count);
        PlayerPrefs::SetString("BattleModeCurDataTime", kDay1);
        mgr->InitManager();
        EXPECT_EQ(mgr->battleDataRankList.size(), 6u);
        EXPECT_EQ(w.log().Count(LogLevel::Error, "\"battleDataRankListCount\" is " + std::to_string(count)), 1);
        EXPECT_EQ(PlayerPrefs::GetInt("battleDataRankListCount"), 6);
    }
}

TEST_F(PkOddInputTest, MissingRowKeysReadAsEmptyRowsAndDoNotStopTheStart) {
    GamePrefs::SetInt("battleDataRankListCount", 3);
    PlayerPrefs::SetString("battleDataRankList1name", "只有我");
    GamePrefs::SetInt("battleDataRankList1championshipPoints", 4);
    PlayerPrefs::SetString("BattleModeCurDataTime", kDay1);
    mgr->InitManager();
    ASSERT_EQ(mgr->battleDataRankList.size(), 3u);
    EXPECT_EQ(Names(*mgr), (std::vector<std::string>{"只有我", "", ""}));
    EXPECT_EQ(Points(*mgr), (std::vector<int>{4, 0, 0}));
}

TEST_F(PkOddInputTest, PointsSaturateInsteadOfWrapping) {
    mgr->InitManager();
    mgr->SetPlayerChampionshipPoint(0, INT_MAX - 1);
    mgr->SetPlayerChampionshipPoint(5, -1);
    EXPECT_EQ(mgr->playerChampionshipPoint, INT_MAX);
    initSet->beTestRankReward = true;
    mgr->SetPlayerChampionshipPoint(INT_MAX, -1);
    EXPECT_EQ(mgr->playerChampionshipPoint, INT_MAX);
    initSet->beTestRankReward = false;

    for (BattleObjData& row : mgr->battleDataRankList)
        row.championshipPoints = INT_MAX - 1;
    // The running timer keeps its 30 s; every row gains 1 to 3.
    w.RunFor(31.f);
    for (int p : Points(*mgr))
        EXPECT_EQ(p, INT_MAX);

    // A band with a huge base and flag cannot be cast past the int range either.
    mgr->pointConfigOnPlayer = {{0, INT_MAX, INT_MAX, 1e30f, 1e30f, INT_MIN, INT_MAX}};
    mgr->CreatNewBattleRank();
    EXPECT_EQ(Points(*mgr).front(), INT_MAX);
    for (int p : Points(*mgr))
        EXPECT_GE(p, 1);
}

TEST_F(PkOddInputTest, TablesShorterThanTheTanksOrRangesPastTheListAreSurvived) {
    mgr->InitManager();
    // No rival row for the tank: no reach and no chances, so a near tank is the tank itself.
    mgr->matchRivalConfig.clear();
    BattleModeManager::pkMatchRivalNum = 2;
    for (int k = 0; k < 10; ++k)
        EXPECT_EQ(mgr->GetRivalRoleI(4), 4);
    data->curPlayerI = 4;
    mgr->GetRival();
    ASSERT_TRUE(mgr->mRivalData);
    EXPECT_EQ(mgr->mRivalData->roleI, 4);
    // A tank index past the tanks is taken as the last one.
    for (int k = 0; k < 10; ++k) {
        const int r = mgr->GetRivalRoleI(99);
        EXPECT_GE(r, 0);
        EXPECT_LT(r, Data::MaxPlayer);
    }

    const std::vector<std::string> names = Names(*mgr);
    mgr->refreshBankPlayerName = {{true, false, 10, 20, 0.f}, {false, true, -5, 2, 0.f}};
    mgr->nameX = {"新"};
    mgr->nameM = {"人"};
    w.RunFor(0.1f);
    const std::vector<std::string> now = Names(*mgr);
    ASSERT_EQ(now.size(), names.size());
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(now[i], "新人") << i;
    for (size_t i = 3; i < now.size(); ++i)
        EXPECT_EQ(now[i], names[i]) << i;

    // No name halves at all: names are empty, not a crash.
    mgr->nameX.clear();
    mgr->nameM.clear();
    EXPECT_EQ(mgr->GetRivalName(), "");
}

} // namespace
