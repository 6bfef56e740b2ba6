#include "engine/store/PrefsStore.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/ProgramScript.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

// A store whose player has reached the endless tutorial: the chapter map shows its endless button.
void SeedEndlessUnlocked(const fs::path& data) {
    fs::create_directories(data);
    eng::PrefsStore s;
    ASSERT_TRUE(s.Open(data / "prefs.db"));
    s.SetInt("teachTimes19", -2);
    ASSERT_TRUE(s.Save());
}

// The way from the start notice to the endless goal: the garages' starts, then the chapter map's endless button.
std::string ToTheEndlessGoal() {
    return ToTheTankGarage() + Tap(kUi + "PanelSelectTank(Clone)/BtnStart") +
           "expect-panel PanelSelectPlane\n" + DeclineOffers() + Tap(kUi + "PanelSelectPlane(Clone)/BtnStart") +
           "expect-panel PanelSelectChapter\nwait 1\n" + Tap(kUi + "PanelSelectChapter(Clone)/BtnWuJin") +
           "expect-panel PanelEndLessGoal\n";
}

} // namespace

// play-endless: the scripted player starts the run from its goal, plays three waves and their chests, leaves
// through the pause screen and the results, and is back in the garage with the chests' coins; the run ended at its
// results, which is neither a win nor a loss.
TEST(EndlessProgramTest, PlayEndlessPlaysARunForItsWavesToTheResultsAndTheGarage) {
    TempDir dir;
    const fs::path data = dir.path() / "data";
    SeedEndlessUnlocked(data);
    const fs::path script = dir.path() / "endless.txt";
    std::ofstream(script)
        << ToTheEndlessGoal()
        << "show-saved Coin\nplay-endless 3\nexpect-panel PanelSelectTank\nshow-saved Coin\nexpect-win\n";
    const ProgramRun r =
        ProgramRun::Start("--data-dir " + ProgramRun::Quote(data) + " --script " + ProgramRun::Quote(script));
    EXPECT_EQ(r.code, 1) << r.out;
    EXPECT_NE(InOrder(r.out, {"scene   EndLessMode", "panel-show PanelGamePause", "panel-show PanelBackMainMenuTip",
                              "panel-show PanelEndLessSettle", "scene   Clear", "panel-show PanelSelectTank",
                              "the endless run ended at its results"}),
              std::string::npos)
        << r.out;
    const size_t first = r.out.find("saved   Coin=");
    const size_t second = r.out.find("saved   Coin=", first + 1);
    ASSERT_NE(second, std::string::npos) << r.out;
    // A fresh store holds no coins yet.
    auto coins = [&](size_t at) {
        const std::string v = r.out.substr(at + 13, 4);
        return v == "none" ? 0 : std::stoi(r.out.substr(at + 13));
    };
    const int before = coins(first);
    const int after = coins(second);
    EXPECT_GT(after, before) << "the chests paid coins";
    eng::PrefsStore s;
    ASSERT_TRUE(s.Open(data / "prefs.db"));
    EXPECT_EQ(s.GetInt("Coin"), after);
}

// A fast run, a twentieth of a second a frame: the tank rushes through each wave's room, and the run still goes on
// past its stations to the eighth wave, then to the results and the garage.
TEST(EndlessProgramTest, AFastRunGoesOnPastItsStations) {
    TempDir dir;
    const fs::path data = dir.path() / "data";
    SeedEndlessUnlocked(data);
    const fs::path script = dir.path() / "endless.txt";
    std::ofstream(script) << ToTheEndlessGoal() << "play-endless 8 1800\nexpect-panel PanelSelectTank\n";
    const ProgramRun r = ProgramRun::Start("--data-dir " + ProgramRun::Quote(data) + " --step 0.05 --script " +
                                           ProgramRun::Quote(script));
    EXPECT_EQ(r.code, 0) << r.out;
    size_t supplies = 0;
    for (size_t at = r.out.find("panel-show PanelEndLessSupply"); at != std::string::npos;
         at = r.out.find("panel-show PanelEndLessSupply", at + 1))
        ++supplies;
    EXPECT_GE(supplies, 2u) << r.out;
    EXPECT_NE(InOrder(r.out, {"scene   EndLessMode", "panel-show PanelEndLessSettle", "panel-show PanelSelectTank"}),
              std::string::npos)
        << r.out;
}

TEST(EndlessProgramTest, PlayEndlessRefusesBadWords) {
    for (const char* line : {"play-endless", "play-endless 0", "play-endless three", "play-endless 1001",
                             "play-endless 3 0", "play-endless 3 soon", "play-endless 3 0x10", "play-endless 3 60 more"}) {
        TempDir dir;
        const fs::path script = dir.path() / "s.txt";
        std::ofstream(script) << line << "\n";
        const ProgramRun r = ProgramRun::Start("--data-dir " + ProgramRun::Quote(dir.path() / "data") +
                                               " --scene Clear --script " + ProgramRun::Quote(script));
        EXPECT_EQ(r.code, 1) << line << r.out;
        EXPECT_NE(r.out.find("line 1: play-endless takes a number of waves from 1 to 1000"), std::string::npos)
            << line << r.out;
    }
}
