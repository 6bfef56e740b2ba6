#include "app/ScriptRunner.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

TEST(ProgramTest, BootsTheSceneRunsTheScriptAndTracesEachSceneLoad) {
    TempDir dir;
    const auto script = dir.path() / "s.txt";
    std::ofstream(script) << "# boot, then switch scenes\n"
                             "expect-scene Test_Plain\n"
                             "expect-object Menu\n"
                             "wait 0.5\n"
                             "load Test_Plain2   # a second scene\n"
                             "expect-object Gun1/barrel\n";
    const ProgramRun r = ProgramRun::Start(
        "--assets " + ProgramRun::Quote(std::string(TANKGAME_TEST_DATA_DIR) + "/assets") + " --data-dir " +
        ProgramRun::Quote(dir.path() / "data") + " --scene Test_Plain --script " + ProgramRun::Quote(script));
    EXPECT_EQ(r.code, 0) << r.out;
    const size_t menu = r.out.find("scene   Test_Plain\n");
    const size_t level = r.out.find("scene   Test_Plain2");
    EXPECT_NE(menu, std::string::npos) << r.out;
    EXPECT_NE(level, std::string::npos) << r.out;
    EXPECT_LT(menu, level);
    EXPECT_NE(r.out.find("end"), std::string::npos);
}

TEST(ProgramTest, BadCommandLinesAndFailingScriptsExitNonZero) {
    TempDir dir;
    EXPECT_EQ(ProgramRun::Start("--no-such-option").code, 2);
    EXPECT_NE(ProgramRun::Start("--frames").out.find("usage"), std::string::npos);
    EXPECT_EQ(ProgramRun::Start("--data-dir " + ProgramRun::Quote(dir.path()) + " --scene Nowhere").code, 2);
    const auto script = dir.path() / "bad.txt";
    std::ofstream(script) << "wait 0.1\nfly away\n";
    const ProgramRun r = ProgramRun::Start("--data-dir " + ProgramRun::Quote(dir.path() / "d") + " --script " +
                                           ProgramRun::Quote(script));
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.out.find("line 2: unknown command fly"), std::string::npos) << r.out;
}

TEST(ProgramTest, ScriptsTapPathsAndPressBack) {
    TempDir dir;
    const auto script = dir.path() / "ui.txt";
    std::ofstream(script) << "expect-object Canvas/Panel/Play\n"
                             "tap Canvas/Panel/Play\n"
                             "back\n"
                             "tap Canvas/Panel/Missing\n";
    const ProgramRun r = ProgramRun::Start(
        "--assets " + ProgramRun::Quote(std::string(TANKGAME_TEST_DATA_DIR) + "/assets") + " --data-dir " +
        ProgramRun::Quote(dir.path() / "data") + " --scene Test_UiMenu --script " + ProgramRun::Quote(script));
    EXPECT_EQ(r.code, 1) << r.out;
    EXPECT_NE(r.out.find("line 4: nothing to tap at Canvas/Panel/Missing"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("line 2"), std::string::npos) << r.out;
}

TEST(ScriptRunnerTest, WaitsAndTimeouts) {
    TestWorld w(TestWorldOptions::Fixtures());
    ScriptRunner s;
    int ticks = 0;
    s.LoadText("frames 3\nwait 0.5\nexpect-object Nobody\n");
    while (s.Tick(w.step())) {
        w.Step();
        ++ticks;
    }
    EXPECT_TRUE(s.failed());
    EXPECT_NE(s.error().find("line 3: timed out waiting for object Nobody"), std::string::npos) << s.error();
    // 3 frames, 30 frames of waiting, then about 600 frames of timeout.
    EXPECT_GT(ticks, 3 + 30 + 590);
    ScriptRunner bad;
    bad.LoadText("wait soon\n");
    EXPECT_FALSE(bad.Tick(w.step()));
    EXPECT_EQ(bad.error(), "line 1: wait takes a number of seconds above 0 and up to 3600");
}
