/*
 * Checks when the video gift may open, when its buttons appear and what a watched video pays.
 * OpenPanel reports through its result whether the panel opened; it refuses when no video is
 * ready, when today's quota is used up, or after three openings on this install. The openings are
 * counted in GamePrefs and the views in ADControl, and the two counts reset independently. A tap
 * on the OK button plays the video, pays the panel's reward list and hands the same list to
 * PanelVideoGet for display.
 */
#include "tests/game/shop/RewardFixture.h"

#include "game/core/GamePrefs.h"
#include "game/garage/PanelVideoGet.h"
#include "game/services/ADControl.h"
#include "game/shop/PanelShowVideo.h"

#include <vector>

using namespace eng;

namespace {

class VideoGiftTest : public RewardFixture {
protected:
    void SetUp() override {
        RewardFixture::SetUp();
        Videos({WatchVideoSite::视频礼包});
        // This list is static and collects openings across tests, so it must be empty for the
        // counts below to hold.
        PanelVideoGet::openings.clear();
    }
    void Close() {
        // Leaves through exitPanel, because BtnBack does nothing until its button is showing.
        if (PanelShowVideo::self) PanelShowVideo::self->exitPanel();
        w.Step();
    }
};

TEST_F(VideoGiftTest, OpensAtMostThreeTimesPerInstallWatchedOrNot) {
    for (int opening = 1; opening <= 3; ++opening) {
        SCOPED_TRACE(opening);
        ASSERT_TRUE(PanelShowVideo::OpenPanel());
        EXPECT_TRUE(PanelShowVideo::bePanelActive());
        // The count goes up on opening, before any video is watched, so closing at once still uses
        // up one of the three.
        EXPECT_EQ(GamePrefs::GetInt(PanelShowVideo::kShownKey, -1), opening);
        Close();
    }
    EXPECT_FALSE(PanelShowVideo::OpenPanel());
    EXPECT_FALSE(PanelShowVideo::bePanelActive());
    // The video counts start a new day; the install's openings stay used up.
    ADControl::instance->ResetData();
    EXPECT_FALSE(PanelShowVideo::OpenPanel());
    EXPECT_EQ(GamePrefs::GetInt(PanelShowVideo::kShownKey, -1), 3);
}

TEST_F(VideoGiftTest, RefusesWithoutAVideoOrWhenTodaysVideosAreUsedUp) {
    Videos({});
    EXPECT_FALSE(PanelShowVideo::OpenPanel());
    // A video is made ready again, so that the refusal below comes from the quota and not from the
    // missing video.
    Videos({WatchVideoSite::视频礼包});
    ADControl* ad = ADControl::instance;
    ADControl::SetBeServerHasWatchTime(true);
    const int max = ad->GetWatchVideoShowTime(WatchVideoType::视频礼包, true);
    ASSERT_GT(max, 0);
    ad->SetWatchVideoSaveTimes(WatchVideoType::视频礼包, max);
    EXPECT_FALSE(PanelShowVideo::OpenPanel());
    // A refusal is not an opening.
    EXPECT_EQ(GamePrefs::GetInt(PanelShowVideo::kShownKey, 0), 0);
    EXPECT_FALSE(PanelShowVideo::bePanelActive());
}

TEST_F(VideoGiftTest, TheButtonsComeAfterASecondAndTheVideoPaysTheList) {
    ASSERT_TRUE(PanelShowVideo::OpenPanel());
    PanelShowVideo* p = PanelShowVideo::self;
    ASSERT_TRUE(p);
    // Three steps are well short of the one second after which both buttons appear.
    w.Step(3);
    EXPECT_FALSE(Shown(p, "Frame/BtnOK"));
    EXPECT_FALSE(Shown(p, "Frame/BtnBack"));
    p->BtnBack(); // no close before its button shows
    EXPECT_TRUE(PanelShowVideo::bePanelActive());
    w.RunFor(1.f);
    ASSERT_TRUE(Shown(p, "Frame/BtnOK"));
    ASSERT_TRUE(Shown(p, "Frame/BtnBack"));

    // Copied before the tap, which pays the list and closes the panel.
    const std::vector<GameItemData> list = p->rewardList;
    ASSERT_FALSE(list.empty());
    const int coins = data->saveCoin, diamonds = data->saveDiamond, tickets = Item(142);
    // With false the call returns today's views so far; with true it returns the maximum.
    const int views = ADControl::instance->GetWatchVideoShowTime(WatchVideoType::视频礼包, false);
    Tap(p, "Frame/BtnOK");
    int wantCoins = coins, wantDiamonds = diamonds, wantTickets = tickets;
    // The list may name an item more than once, so amounts are added up. Coins, diamonds and
    // normal tickets are the kinds compared.
    for (const GameItemData& item : list) {
        if (item.itemEnum == LogmentItemEnum::Item_Coins) wantCoins += item.itemNum;
        if (item.itemEnum == LogmentItemEnum::Item_Diamond) wantDiamonds += item.itemNum;
        if (item.itemEnum == LogmentItemEnum::Item_Ticket_Normal) wantTickets += item.itemNum;
    }
    EXPECT_EQ(data->saveCoin, wantCoins);
    EXPECT_EQ(data->saveDiamond, wantDiamonds);
    EXPECT_EQ(Item(142), wantTickets);
    EXPECT_EQ(ADControl::instance->GetWatchVideoShowTime(WatchVideoType::视频礼包, false), views + 1);
    EXPECT_FALSE(PanelShowVideo::bePanelActive());
    ASSERT_EQ(PanelVideoGet::openings.size(), 1u);
    EXPECT_EQ(PanelVideoGet::openings[0].tip, PanelShowVideo::kRewardTip);
    EXPECT_EQ(PanelVideoGet::openings[0].itemDataList, list);
}

TEST_F(VideoGiftTest, TheBackButtonClosesWithoutPaying) {
    ASSERT_TRUE(PanelShowVideo::OpenPanel());
    // Just over the second that the back button needs to appear, since a hidden button could not
    // be tapped.
    w.RunFor(1.1f);
    const int coins = data->saveCoin;
    Tap(PanelShowVideo::self, "Frame/BtnBack");
    EXPECT_FALSE(PanelShowVideo::bePanelActive());
    EXPECT_EQ(data->saveCoin, coins);
    EXPECT_TRUE(PanelVideoGet::openings.empty());
}

} // namespace
