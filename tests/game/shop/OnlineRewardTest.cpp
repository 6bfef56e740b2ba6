/*
 * Checks a one-time coin reward panel through its buttons: the first claim pays, later ones pay
 * nothing, and the claim is kept as text in PlayerPrefs and read back after the in-memory flag is
 * cleared. Both tests compare with the coin balance taken at their start, so they hold for
 * whatever amount the fixture begins with.
 */
#include "tests/game/shop/RewardFixture.h"

#include "engine/store/PlayerPrefs.h"
#include "game/shop/PanelOnlineReward.h"

using namespace eng;

namespace {

using OnlineRewardTest = RewardFixture;

TEST_F(OnlineRewardTest, PaysAHundredCoinsOncePerInstall) {
    const int coins = data->saveCoin;
    for (int claim = 0; claim < 3; ++claim) {
        SCOPED_TRACE(claim);
        PanelOnlineReward::OpenPanel();
        ASSERT_TRUE(PanelOnlineReward::bePanelActive());
        Tap(PanelOnlineReward::self, "Frame/BtnReward");
        EXPECT_FALSE(PanelOnlineReward::bePanelActive());
        // The expected balance is the same in all three passes: the first tap adds kRewardCoins,
        // and the later ones add nothing although the panel still opens and closes.
        EXPECT_EQ(data->saveCoin, coins + PanelOnlineReward::kRewardCoins);
        EXPECT_EQ(PlayerPrefs::GetString(PanelOnlineReward::kSavedKey), "1");
        EXPECT_TRUE(Toasted(claim == 0 ? PanelOnlineReward::kGotTip : PanelOnlineReward::kAlreadyTip));
        // A later start reads the claim back.
        PanelOnlineReward::hasGetOnlineReward = false;
        PanelOnlineReward::getOnlineRewardData();
        EXPECT_TRUE(PanelOnlineReward::hasGetOnlineReward);
    }
}

TEST_F(OnlineRewardTest, TheCloseButtonPaysNothingAndOnlyTheTextOneCounts) {
    const int coins = data->saveCoin;
    PanelOnlineReward::OpenPanel();
    Tap(PanelOnlineReward::self, "Frame/BtnClose");
    EXPECT_FALSE(PanelOnlineReward::bePanelActive());
    EXPECT_EQ(data->saveCoin, coins);
    EXPECT_FALSE(PanelOnlineReward::hasGetOnlineReward);
    for (const char* stored : {"0", "true", ""}) {
        PlayerPrefs::SetString(PanelOnlineReward::kSavedKey, stored);
        PanelOnlineReward::getOnlineRewardData();
        EXPECT_FALSE(PanelOnlineReward::hasGetOnlineReward) << stored;
    }
}

} // namespace
