#include "engine/store/PrefsStore.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/ProgramScript.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Every "saved   KEY=VALUE" line of the trace, in order.
std::vector<std::map<std::string, std::string>> SavedBlocks(const std::string& out) {
    std::vector<std::map<std::string, std::string>> blocks;
    std::istringstream in(out);
    std::string line;
    bool inBlock = false;
    while (std::getline(in, line)) {
        const size_t at = line.find("] saved   ");
        if (at == std::string::npos) {
            inBlock = false;
            continue;
        }
        if (!inBlock) blocks.emplace_back();
        inBlock = true;
        const std::string kv = line.substr(at + 10);
        const size_t eq = kv.find('=');
        if (eq != std::string::npos) blocks.back()[kv.substr(0, eq)] = kv.substr(eq + 1);
    }
    return blocks;
}

// A stored whole number; `missing` when the store does not hold the key (yet), -999999 when the trace lacks it.
int Int(const std::map<std::string, std::string>& block, const std::string& key, int missing = -999999) {
    const auto it = block.find(key);
    if (it == block.end()) return -999999;
    return it->second == "none" ? missing : std::stoi(it->second);
}

// The garage's way to a chapter's goal panel: the tank garage's start, the plane garage's start, the map's start.
std::string ToTheGoal() {
    return Tap(kUi + "PanelSelectTank(Clone)/BtnStart") + "expect-panel PanelSelectPlane\n" + DeclineOffers() +
           Tap(kUi + "PanelSelectPlane(Clone)/BtnStart") + "expect-panel PanelSelectChapter\nwait 1\n" +
           Tap(kUi + "PanelSelectChapter(Clone)/BtnStart") + "expect-panel Panellevelgoal\n";
}

// The scripted player plays the level from its goal panel to the clear screen, whose next button leads back.
std::string PlayAndWin(int seconds) {
    // The birthday pack's video offer comes up over the clear screen and is closed.
    return "play-to-clear " + std::to_string(seconds) +
           "\nexpect-win\nexpect-panel PanelSuccess\nexpect-panel PanelGiftVSTLW_0.1\nwait 0.5\n" +
           Tap(kUi + "PanelGiftVSTLW_0.1(Clone)/Frame/BtnBack") + "wait 6\n" +
           Tap(kUi + "PanelSuccess(Clone)/Frame/BtnNext") + "expect-panel PanelSelectTank\n" + DeclineOffers();
}

} // namespace

// A new player's whole first journey through the program: the start notice and the agreement, the garage, the
// chapter map, chapter 1 won by the scripted player, its clear screen and back to the garage; the tank's first
// level-up, which a ready video takes in place of the paid step; chapter 2 is open and won too. The trace and the
// store then hold what the rules compute: each reward within its chapter's range, nothing taken for the video's
// level-up, both chapters starred and passed, the tank at level 2.
TEST(CampaignJourneyProgramTest, FromTheTitleScreenThroughTwoChaptersAndAnUpgrade) {
    TempDir dir;
    const auto data = dir.path() / "data";
    const auto script = dir.path() / "journey.txt";
    const std::string tank = kUi + "PanelSelectTank(Clone)/";
    const std::string up = kUi + "PanelTankUpdate(Clone)/";
    const std::string keys =
        "show-saved Coin Player0Level savePassChapterI selectChapterI chapter0Stars chapter1Stars\n";
    std::ofstream(script) << ToTheTankGarage() << keys << ToTheGoal() << PlayAndWin(300)
                          << keys
                          // A video is ready: it takes the place of the tank's first paid level-up.
                          << Tap(tank + "BtnStrip/BtnUpdate") << "expect-panel PanelTankUpdate\nwait 1\n"
                          << Tap(up + "BtnStrip/BtnVideoToUpdate")
                          << "expect-toast 观看成功，免费升级了一次！\nwait 1\n"
                          << Tap(up + "BtnBack") << "expect-panel PanelSelectTank\n"
                          << DeclineOffers() << keys << ToTheGoal() << PlayAndWin(600) << keys;
    const ProgramRun r =
        ProgramRun::Start("--data-dir " + ProgramRun::Quote(data) + " --script " + ProgramRun::Quote(script));
    ASSERT_EQ(r.code, 0) << r.out;
    EXPECT_NE(InOrder(r.out, {"panel-show PanelSelectTank", "panel-show PanelSelectChapter", "scene   Chapter1",
                              "panel-show PanelSuccess", "panel-show PanelSelectTank", "panel-show PanelTankUpdate",
                              "panel-show PanelSelectChapter", "scene   Chapter2", "panel-show PanelSuccess",
                              "panel-show PanelSelectTank"}),
              std::string::npos)
        << r.out;

    const auto blocks = SavedBlocks(r.out);
    ASSERT_EQ(blocks.size(), 4u) << r.out;
    const auto &fresh = blocks[0], &won1 = blocks[1], &upgraded = blocks[2], &won2 = blocks[3];
    // A new player: nothing passed, tank 0 at level 1 (a new store may not hold them yet: the defaults stand).
    EXPECT_EQ(Int(fresh, "savePassChapterI", -1), -1);
    EXPECT_EQ(Int(fresh, "Player0Level", 1), 1);
    const int start = Int(fresh, "Coin", 0);
    EXPECT_GE(start, 0);

    // Chapter 1's reward: base 100 plus 20..50 (the chapter table's ranges for the first chapter).
    const int reward1 = Int(won1, "Coin") - start;
    EXPECT_GE(reward1, 120) << r.out;
    EXPECT_LE(reward1, 150) << r.out;
    EXPECT_EQ(Int(won1, "savePassChapterI"), 0);
    EXPECT_GE(Int(won1, "chapter0Stars"), 1);
    EXPECT_LE(Int(won1, "chapter0Stars"), 3);

    // The video's level-up costs nothing: the reward stays whole.
    EXPECT_EQ(Int(upgraded, "Player0Level"), 2) << r.out;
    EXPECT_EQ(Int(upgraded, "Coin"), start + reward1);

    // Chapter 2 is open, played and won: its reward is 120..180 and it is passed with its stars.
    const int reward2 = Int(won2, "Coin") - Int(upgraded, "Coin");
    EXPECT_GE(reward2, 120) << r.out;
    EXPECT_LE(reward2, 180) << r.out;
    EXPECT_EQ(Int(won2, "savePassChapterI"), 1);
    EXPECT_GE(Int(won2, "chapter1Stars"), 1);
    EXPECT_EQ(Int(won2, "chapter0Stars"), Int(won1, "chapter0Stars"));
    EXPECT_EQ(Int(won2, "Player0Level"), 2);

    // The store on disk ends where the trace did.
    eng::PrefsStore s;
    ASSERT_TRUE(s.Open(data / "prefs.db"));
    EXPECT_EQ(s.GetInt("Coin"), Int(won2, "Coin"));
    EXPECT_EQ(s.GetInt("Player0Level"), 2);
    EXPECT_EQ(s.GetInt("savePassChapterI"), 1);
    EXPECT_EQ(s.GetInt("chapter1Stars"), Int(won2, "chapter1Stars"));
}
