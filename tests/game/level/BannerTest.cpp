/*
 * Runs a whole endless start headless: it boots to the main menu, closes the menus, moves on to
 * the Data scene and presses the button through a bare object. It then polls the HUD each frame,
 * first for the banner to appear and then for it to go.
 */
#include "engine/core/GameObject.h"
#include "game/core/Data.h"
#include "game/core/Pool.h"
#include "game/level/BtnEndless.h"
#include "game/level/PanelTeach.h"
#include "game/level/StoryDialogMgr.h"
#include "game/level/TaskShow.h"
#include "game/modes/EndLessModeMgr.h"
#include "game/player/Player.h"
#include "game/ui/GamePanel.h"
#include "game/ui/PanelMainMenu.h"
#include "game/ui/UiMgr.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace eng;

namespace {

// The endless run's start banner, entered from the endless button of the shipped game: it comes when the run
// starts and goes by itself a few seconds later, while the run goes on.
TEST(EndlessBannerTest, TheStartBannerGoesByItselfWhileTheRunGoesOn) {
    TestWorld w;
    ASSERT_TRUE(w.LoadScene("Boot"));
    ASSERT_TRUE(w.RunUntil([] { return PanelMainMenu::bePanelActive(); }, 1500)) << w.log().Dump();
    Data* data = Data::self;
    UiMgr::self->HideMenuPanels(true);
    std::fill(StoryDialogMgr::beShowDialogFlag.begin(), StoryDialogMgr::beShowDialogFlag.end(), 1);
    ASSERT_TRUE(w.LoadScene("Data"));
    // The pool is looked up after the scene load, and before the button is pressed.
    data->objectPool = GameObject::Find("ObjectPool")->GetComponent<Pool>();
    if (data->_savePlayers[0].level <= 0) data->_savePlayers[0].level = 1;
    data->curPlayerI = 0;
    w.Create("BtnEndless")->AddComponent<BtnEndless>()->btnWujin();
    // The HUD is fetched anew on every call, and null comes back until it and its TaskShow exist,
    // so the wait below can start before the run has loaded.
    auto banner = [] {
        const GamePanel* hud = GamePanel::self;
        const TaskShow* show = hud ? hud->taskShow.get() : nullptr;
        return show ? show->taskEndLessStart.get() : nullptr;
    };
    ASSERT_TRUE(w.RunUntil([&] { return banner() && banner()->activeInHierarchy(); }, 60 * 30)) << w.log().Dump();
    int frames = 0;
    ASSERT_TRUE(w.RunUntil(
        [&] {
            // Counts the polls with the banner up; more than 60 of the 600 allowed must pass.
            ++frames;
            return !banner()->activeInHierarchy();
        },
        60 * 10))
        << "the banner is gone within ten seconds";
    EXPECT_GT(frames, 60) << "it stands long enough to be read";
    EXPECT_TRUE(GamePanel::bePanelActive());
    ASSERT_NE(Player::self, nullptr);
    EXPECT_FALSE(Player::self->isDead);
    EXPECT_EQ(data->curGameMode, GameMode::无尽模式);
}

} // namespace
