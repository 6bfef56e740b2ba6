#include "engine/store/PrefsStore.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/ProgramScript.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

// A new player's way from the title screen to the first chapter: the start notice and the agreement, the tank
// garage, tank 1 bought with the coin pack the shortage prompt sells, upgraded once on the upgrade screen, on
// through the plane garage to the chapter map, whose Start opens chapter 1's goal panel. The store then holds
// the bought and upgraded tank as the chosen one, the coins left over and chapter 1 selected, not yet played.
TEST(GarageJourneyProgramTest, FromTheTitleScreenThroughTheGarageToTheFirstChaptersGoal) {
    TempDir dir;
    const auto data = dir.path() / "data";
    const auto script = dir.path() / "journey.txt";
    const std::string tank = kUi + "PanelSelectTank(Clone)/";
    const std::string up = kUi + "PanelTankUpdate(Clone)/";
    std::ofstream(script) << ToTheTankGarage()
                          // Tank 1 costs more coins than a new player has: the prompt sells the pack.
                          << "tap " << tank
                          << "BtnRight\n"
                             "wait 1.5\n"
                             "tap "
                          << tank
                          << "BtnStrip/BtnUnLock\n"
                             "expect-panel PanelRMBTips\n"
                             "wait 1\n"
                             "tap "
                          << kUi
                          << "PanelRMBTips(Clone)/Frame/BtnBuy\n"
                             "wait 2\n"
                             "expect-object "
                          << tank
                          << "BtnStrip/BtnUpdate\n"
                             "tap "
                          << tank
                          << "BtnStrip/BtnUpdate\n"
                             "expect-panel PanelTankUpdate\n"
                             "wait 1\n"
                             "tap "
                          << up
                          << "BtnStrip/BtnUpdate\n"
                             "wait 1\n"
                             "tap "
                          << up
                          << "BtnBack\n"
                             "expect-panel PanelSelectTank\n"
                          << DeclineOffers() << "tap " << tank
                          << "BtnStart\n"
                             "expect-panel PanelSelectPlane\n"
                          << DeclineOffers() << "tap " << kUi
                          << "PanelSelectPlane(Clone)/BtnStart\n"
                             "expect-panel PanelSelectChapter\n"
                             "wait 1\n"
                             "tap "
                          << kUi
                          << "PanelSelectChapter(Clone)/BtnStart\n"
                             "expect-panel Panellevelgoal\n"
                             "wait 1\n";
    const ProgramRun r =
        ProgramRun::Start("--data-dir " + ProgramRun::Quote(data) + " --script " + ProgramRun::Quote(script));
    ASSERT_EQ(r.code, 0) << r.out;
    EXPECT_NE(InOrder(r.out, {"panel-show PanelSelectTank", "panel-show PanelRMBTips", "panel-hide PanelRMBTips",
                              "panel-show PanelTankUpdate", "panel-show PanelSelectPlane", "scene   Data",
                              "panel-show PanelSelectChapter", "panel-show Panellevelgoal"}),
              std::string::npos)
        << r.out;

    eng::PrefsStore s;
    ASSERT_TRUE(s.Open(data / "prefs.db"));
    EXPECT_EQ(s.GetInt("Player0Level"), 1);
    EXPECT_EQ(s.GetInt("Player1Level"), 2) << "bought, then one level up";
    EXPECT_EQ(s.GetInt("curPlayerI"), 1);
    EXPECT_GT(s.GetInt("Coin"), 0) << "the pack paid for the tank and left coins over";
    EXPECT_EQ(s.GetInt("selectChapterI"), 0);
    EXPECT_EQ(s.GetInt("savePassChapterI"), -1);
    EXPECT_EQ(s.GetInt("Player2Level"), 0);
}
