/*
 * Walks the title screen from the intro through the notice to the tank selection and back. The
 * stored agreement tick decides whether Start works, and the intro blocks both the buttons and the
 * chain of opening panels. The last test builds its own worlds, because network reachability has
 * to be set before the boot scene loads.
 */
#include "engine/core/GameObject.h"
#include "engine/device/Application.h"
#include "engine/store/PlayerPrefs.h"
#include "game/garage/PanelSelectTank.h"
#include "game/services/PanelAge.h"
#include "game/services/PanelBanHao.h"
#include "game/shop/PanelOnlineReward.h"
#include "game/shop/PanelShowVideo.h"
#include "game/ui/MainMenuBtnControl.h"
#include "game/ui/MainMenuInitAni.h"
#include "game/ui/PanelMainMenu.h"
#include "game/ui/ShowWordTips.h"
#include "game/ui/UiMgr.h"
#include "tests/game/ui/TitleScreenFixture.h"
#include "tests/support/TestWorld.h"
#include "tests/support/UiDriver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace eng;

using MainMenuTest = TitleScreenFixture;

TEST_F(MainMenuTest, StartIsRefusedUntilTheAgreementIsTickedThenLeadsToTheTankSelection) {
    Boot();
    EXPECT_FALSE(menu->selectUserPratice->activeSelf());
    EXPECT_TRUE(menu->policyTut->activeSelf());
    RunIntro();
    CloseNotice();

    ASSERT_TRUE(Click("BtnStart"));
    w.Step();
    // The whole list is compared, so exactly one toast may appear for the refused click.
    EXPECT_EQ(Toasts(), std::vector<std::string>{PanelMainMenu::kAgreementTip});
    EXPECT_FALSE(PanelSelectTank::bePanelActive());

    ASSERT_TRUE(Click("Control/BtnSelect"));
    EXPECT_TRUE(menu->selectUserPratice->activeSelf());
    EXPECT_FALSE(menu->policyTut->activeSelf());
    EXPECT_EQ(PlayerPrefs::GetInt("firstPlayGame"), 1);

    ASSERT_TRUE(Click("BtnStart"));
    w.Step();
    EXPECT_TRUE(PanelSelectTank::bePanelActive());
    // Moved out of sight, not hidden.
    EXPECT_TRUE(menu->gameObject().activeSelf());
    // The menu is pushed 1000 units along x from its initial position, which the return from the
    // garage has to undo.
    EXPECT_NEAR(menu->transform().position().x, menu->initPos.x + 1000.f, 1e-3f);
}

TEST_F(MainMenuTest, UntickingRefusesStartAgainAndATickedStoreShowsTheTickAtOnce) {
    PlayerPrefs::SetInt("firstPlayGame", 1);
    Boot();
    EXPECT_TRUE(menu->selectUserPratice->activeSelf());
    EXPECT_FALSE(menu->policyTut->activeSelf());
    // BtnSelect toggles: the store began with 1, so this press writes 0 and Start is refused
    // again.
    menu->BtnSelect();
    EXPECT_EQ(PlayerPrefs::GetInt("firstPlayGame"), 0);
    menu->BtnStart();
    EXPECT_FALSE(PanelSelectTank::bePanelActive());
}

TEST_F(MainMenuTest, RoutedButtonsAreDeadDuringTheIntro) {
    PlayerPrefs::SetInt("firstPlayGame", 1);
    Boot();
    // The test means something only while the intro is still running, so this is required before
    // the click.
    ASSERT_FALSE(menu->initAni->initAniOver);
    EXPECT_FALSE(menu->canClick);
    menu->GetComponent<MainMenuBtnControl>()->btnStart->SetActive(true); // the intro keeps it hidden
    w.RunFor(0.6f);
    UiDriver::ClickPath(w, Path("BtnStart"));
    EXPECT_FALSE(PanelSelectTank::bePanelActive());
    EXPECT_FALSE(PanelBanHao::bePanelActive()); // the chain waits for the intro
}

TEST_F(MainMenuTest, TheChainStartsWithTheNoticeOnceAndReturningSkipsTheIntro) {
    PlayerPrefs::SetInt("firstPlayGame", 1);
    Boot();
    RunIntro();
    CloseNotice();
    menu->BtnStart();
    ASSERT_TRUE(PanelSelectTank::bePanelActive());
    // The video gift the garage offers on opening is declined first.
    w.RunFor(1.5f);
    // The offer does not always appear, and it is closed only when it is there, so that the
    // garage's own back button is the next step.
    if (PanelShowVideo::bePanelActive()) PanelShowVideo::self->BtnBack();
    PanelSelectTank::self->BtnBack();
    w.Step(3);
    EXPECT_FALSE(PanelSelectTank::bePanelActive());
    EXPECT_NEAR(menu->transform().position().x, menu->initPos.x, 1e-3f);
    // A single back action is left after the return, so the garage has taken its own away. The
    // notice must not open a second time either.
    EXPECT_EQ(UiMgr::self->PanelAction.size(), 1u);
    EXPECT_FALSE(PanelBanHao::bePanelActive());
    menu->OnClickAge();
    EXPECT_TRUE(PanelAge::bePanelActive());
}

// The chain: the notice first; only an offline device gets the online reward after it.
TEST(MainMenuChainTest, TheOnlineRewardFollowsTheNoticeOnlyWhenOffline) {
    for (bool offline : {false, true}) {
        SCOPED_TRACE(offline);
        TestWorld world;
        Application::SetInternetReachability(offline ? NetworkReachability::NotReachable
                                                     : NetworkReachability::ReachableViaLocalAreaNetwork);
        ASSERT_TRUE(world.LoadScene("Boot"));
        ASSERT_TRUE(world.RunUntil([] { return PanelBanHao::bePanelActive(); }, 1500));
        // Even an offline device must not see the reward while the notice is still open. Closing
        // the notice is what lets the chain go on.
        EXPECT_FALSE(PanelOnlineReward::bePanelActive());
        PanelBanHao::self->BtnStart();
        world.Step(2);
        EXPECT_EQ(PanelOnlineReward::bePanelActive(), offline);
    }
    // Reachability belongs to the application and not to a world, so the offline setting of the
    // last pass would otherwise stay for later tests.
    Application::SetInternetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
}
