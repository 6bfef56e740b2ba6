#include "tests/game/modes/PkPanelFixture.h"

namespace {

class PkContentTest : public PkPanelFixture {};

TEST_F(PkContentTest, TheShippedBalanceTablesCoverEveryCaseWithoutGapsOrOverlaps) {
    BootPk();
    // Point bands follow each other from 0, so every player has a band and the list always fits.
    ASSERT_FALSE(mgr->pointConfigOnPlayer.empty());
    int next = 0;
    for (const auto& band : mgr->pointConfigOnPlayer) {
        EXPECT_EQ(band.playerPiontMin, next);
        EXPECT_GE(band.playerPointMax, band.playerPiontMin);
        EXPECT_GT(band.championshipPointBase, 0);
        EXPECT_LE(band.pointMinFlagRange, band.pointMaxFlagRange);
        EXPECT_LE(band.pointSubtractMin, band.pointSubtractMax);
        EXPECT_GE(band.pointSubtractMin, 0);
        next = band.playerPointMax + 1;
    }
    EXPECT_GE(next, 10000);
    // Reward rows are ordered places from 1, each paying something, reaching the places below the list (50 to 59).
    next = 1;
    for (const auto& r : mgr->rankRewardData) {
        EXPECT_EQ(r.minRankIndex, next);
        EXPECT_GE(r.maxRankIndex, r.minRankIndex);
        EXPECT_GT(r.nums, 0);
        next = r.maxRankIndex + 1;
    }
    EXPECT_GT(next, 59);
    // One rival row per tank, with chances that add up to at most 1.
    ASSERT_EQ(mgr->matchRivalConfig.size(), static_cast<size_t>(Data::MaxPlayer));
    for (const auto& c : mgr->matchRivalConfig) {
        EXPECT_GE(c.minRivalPercent, 0.f);
        EXPECT_GE(c.maxRivalPercent, 0.f);
        EXPECT_LE(c.minRivalPercent + c.maxRivalPercent, 1.f);
        EXPECT_GE(c.minBattlePercent, 0.f);
        EXPECT_LT(c.minBattlePercent, 1.f);
    }
    // The list is as long as the rank panel's twenty shown places, and the name changes stay inside it.
    EXPECT_EQ(mgr->battleRankNum, 20);
    for (const auto& c : mgr->refreshBankPlayerName) {
        EXPECT_GE(c.rankMinIndex, 0);
        EXPECT_LT(c.rankMaxIndex, mgr->battleRankNum);
        EXPECT_TRUE(c.beRefresh || c.beCreateNew);
    }
    EXPECT_GT(mgr->battleRankRefreshConfig.battleRankRefreshTime, 0.f);
    EXPECT_GT(mgr->refreshBankPlayerNameTime, 0.f);
    EXPECT_LT(mgr->battleRankRefreshConfig.refreshPointAddMin, mgr->battleRankRefreshConfig.refreshPointAddMax);
    // A win pays more than a loss.
    auto coins = [](const std::vector<GameItem>& items) {
        int n = 0;
        for (const GameItem& i : items)
            if (i.itemType == Constant::T_IitemType::Coins) n += i.itemNum;
        return n;
    };
    EXPECT_GT(coins(mgr->pkSuccessReward), coins(mgr->pkFailReward));
    EXPECT_GT(coins(mgr->pkFailReward), 0);
    // The duel's clock leaves room for its closing countdown of three seconds.
    EXPECT_GT(mgr->maxBattleTime, 3.f);
}

TEST_F(PkContentTest, TheShippedListAfterAFullDayOfWinsStaysAheadOfAnAveragePlayer) {
    BootPk();
    // Twenty wins in a day: the player rises through the bands and into the shown places, but not to the top.
    for (int k = 0; k < 20; ++k) {
        mgr->SetPlayerChampionshipPoint(1, -1);
        mgr->RefreshBattleRankOnPlayer();
    }
    mgr->UpdatePlayerBattleRankIndex();
    EXPECT_GE(mgr->playerBattleRankIndex, 2);
    EXPECT_LE(mgr->playerBattleRankIndex, 20);
}

} // namespace
