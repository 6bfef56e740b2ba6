/*
 * Runs the program with real command lines and checks its exit code and its output, which carries
 * the trace and the error messages alike. The exit codes tell the failures apart: 0 for a finished
 * run, 1 for a script that failed, 2 for a start that was refused. Tests on saved data fill a
 * PrefsStore in an inner scope before the program starts, and the store test reopens it after the
 * last run. The closing ScriptRunner test needs no program: it ticks the runner by hand beside a
 * TestWorld.
 */
#include "app/ScriptRunner.h"
#include "engine/store/PrefsStore.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {
std::string TestAssets() {
    return "--assets " + ProgramRun::Quote(std::string(TANKGAME_TEST_DATA_DIR) + "/assets");
}
} // namespace

TEST(ProgramTest, BootsTheSceneRunsTheScriptAndTracesEachSceneLoad) {
    TempDir dir;
    const auto script = dir.path() / "s.txt";
    // Both comment forms of the script language are in use here, a whole line and the tail of a
    // command, so exit code 0 also shows that neither is taken for a command or an argument.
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
    // The newline belongs to the search: Test_Plain is a prefix of Test_Plain2, so without it the
    // second load's line could stand in for a missing first one.
    const size_t menu = r.out.find("scene   Test_Plain\n");
    const size_t level = r.out.find("scene   Test_Plain2");
    EXPECT_NE(menu, std::string::npos) << r.out;
    EXPECT_NE(level, std::string::npos) << r.out;
    // The order alone would prove too little, since a missing second scene gives npos, the largest
    // size_t, and any found position is below that. The two checks against npos close that gap.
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

TEST(ProgramTest, AScriptThatIsAFolderIsAnError) {
    TempDir dir;
    const ProgramRun r = ProgramRun::Start(TestAssets() + " --data-dir " + ProgramRun::Quote(dir.path() / "data") +
                                           " --scene Test_Plain --script " + ProgramRun::Quote(dir.path()));
    EXPECT_EQ(r.code, 2) << r.out;
    EXPECT_NE(r.out.find("script " + dir.path().string() + " is a folder"), std::string::npos) << r.out;
    // A trace line has its frame number in brackets before the event, so this pattern matches the
    // closing end event and not the word "end" elsewhere in the output. Its absence shows that the
    // run stopped before playing.
    EXPECT_EQ(r.out.find("] end "), std::string::npos) << r.out;
}

// Nothing the game saves would last: the program says so and stops instead of playing on.
TEST(ProgramTest, DataFolderThatCannotBeUsedStopsTheRun) {
    struct Case {
        const char* name;
        // Prepares the folder under `root` and answers the --data-dir to pass.
        fs::path (*make)(const fs::path& root);
        // A piece of the message that sets this cause apart from the other cases.
        const char* says;
        // True where the obstacle is a permission bit, which does not hold root back.
        bool needsNonRoot = false;
    };
    const Case cases[] = {
        {"a file",
         [](const fs::path& root) {
             std::ofstream(root / "data") << "not a folder";
             return root / "data";
         },
         "is not a folder"},
        {"under a file",
         [](const fs::path& root) {
             // The parent of the answered path is a regular file, so no call can create the
             // folder, whoever runs the test.
             std::ofstream(root / "file") << "not a folder";
             return root / "file" / "data";
         },
         "cannot be created"},
        {"read-only",
         [](const fs::path& root) {
             fs::create_directories(root / "data");
             // Read and execute stay, so the folder can still be entered and listed; only creating
             // files in it fails.
             fs::permissions(root / "data", fs::perms::owner_read | fs::perms::owner_exec);
             return root / "data";
         },
         "is not writable", true},
        // Writable, but its store cannot be made: root is refused too.
        {"store is a folder",
         [](const fs::path& root) {
             // A folder takes the name of the store's file. The data folder itself is usable, so
             // the failure comes from opening the store, a later step than in the cases above.
             fs::create_directories(root / "data" / "prefs.db");
             return root / "data";
         },
         "preferences store", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.needsNonRoot && ::geteuid() == 0) continue; // root writes into read-only folders
        // A new root for each case, so no folder or permission left by one case reaches the next.
        TempDir dir;
        const fs::path data = c.make(dir.path());
        const ProgramRun r =
            ProgramRun::Start(TestAssets() + " --data-dir " + ProgramRun::Quote(data) + " --scene Test_Plain");
        EXPECT_EQ(r.code, 2) << r.out;
        EXPECT_NE(r.out.find("tankgame: "), std::string::npos) << r.out;
        EXPECT_NE(r.out.find(data.string()), std::string::npos) << r.out;
        EXPECT_NE(r.out.find(c.says), std::string::npos) << r.out;
        // The refusal has to come before the first scene loads, so that no play happens on a store
        // that cannot keep it.
        EXPECT_EQ(r.out.find("scene   Test_Plain"), std::string::npos) << r.out;
        std::error_code ec;
        // Gives back the rights the read-only case took away. The overload with an error code is
        // needed because the path under a file does not exist, and the throwing overload would end
        // the test there.
        fs::permissions(data, fs::perms::owner_all, ec);
    }
}

// A store the game can read but not write is set aside once; the run saves into a fresh store that keeps the
// player's values, and the next run finds them there.
TEST(ProgramTest, StoreThatRefusesWritesIsReplacedAndTheRunSaves) {
    TempDir dir;
    const fs::path data = dir.path() / "data";
    const fs::path file = data / "prefs.db";
    fs::create_directories(data);
    {
        // The scope ends the store object before the file's bytes are read and changed below.
        eng::PrefsStore s;
        ASSERT_TRUE(s.Open(file));
        s.SetInt("coins", 77);
        ASSERT_TRUE(s.Save());
    }
    // The write format of a newer SQLite: this one reads the file but refuses to write it.
    std::string bytes;
    {
        std::ifstream in(file, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // An SQLite database starts with a 100-byte header. The check keeps the write to byte 18
    // inside the string.
    ASSERT_GT(bytes.size(), 100u);
    // Byte 18 of the header is the write version and byte 19 the read version. Raising only the
    // first to 3, above the 2 that SQLite knows, leaves the file readable but read-only.
    bytes[18] = 3;
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;

    const std::string args = TestAssets() + " --data-dir " + ProgramRun::Quote(data) + " --scene Test_Plain --frames 5";
    const ProgramRun r1 = ProgramRun::Start(args);
    EXPECT_EQ(r1.code, 0) << r1.out;
    EXPECT_NE(r1.out.find("cannot be written"), std::string::npos) << r1.out;
    // The refused store is kept under a numbered name rather than deleted.
    EXPECT_TRUE(fs::exists(data / "prefs.db.corrupt-1"));
    const ProgramRun r2 = ProgramRun::Start(args);
    EXPECT_EQ(r2.code, 0) << r2.out;
    // The second run uses the same arguments and finds the fresh store in place, so it has nothing
    // to report. A store set aside again would show up as corrupt-2.
    EXPECT_EQ(r2.out.find("Preferences"), std::string::npos) << r2.out;
    EXPECT_FALSE(fs::exists(data / "prefs.db.corrupt-2"));
    eng::PrefsStore s;
    ASSERT_TRUE(s.Open(file));
    EXPECT_EQ(s.GetInt("coins"), 77);
}

// The play commands name themselves in their refusals and take plain decimal seconds only; show-saved keeps a key
// with control bytes, '=' or a backslash on one line whose first '=' ends the key.
TEST(ProgramTest, PlayCommandsRefuseOddSecondsAndShowSavedEscapesOddKeys) {
    TempDir dir;
    const fs::path data = dir.path() / "data";
    fs::create_directories(data);
    {
        eng::PrefsStore s;
        ASSERT_TRUE(s.Open(data / "prefs.db"));
        s.SetInt("Coin=5", 7);
        // The octal escape ends after three digits, so B stays a letter of its own. Written as
        // \x01B, the hex escape would swallow the B.
        s.SetInt("A\001B", 3);
        ASSERT_TRUE(s.Save());
    }
    struct Case {
        std::string script;
        int code;
        std::vector<std::string> says;
    };
    for (const Case& c : {
             Case{"stand-still 0x10\n", 1, {"line 1: stand-still takes a number of seconds above 0 and up to 3600"}},
             Case{"play-to-clear 1 2\n", 1, {"line 1: play-to-clear takes at most a number of seconds"}},
             Case{"play-level inf\n", 1, {"line 1: play-level takes a number of seconds above 0 and up to 3600"}},
             Case{"show-saved Coin=5 A\001B Gone\\\n",
                  0,
                  {"saved   Coin\\x3d5=7\n", "saved   A\\x01B=3\n", "saved   Gone\\x5c=none\n"}},
         }) {
        const auto script = dir.path() / "s.txt";
        std::ofstream(script, std::ios::trunc) << c.script;
        const ProgramRun r = ProgramRun::Start(TestAssets() + " --data-dir " + ProgramRun::Quote(data) +
                                               " --scene Test_Plain --script " + ProgramRun::Quote(script));
        EXPECT_EQ(r.code, c.code) << c.script << r.out;
        for (const std::string& says : c.says)
            EXPECT_NE(r.out.find(says), std::string::npos) << c.script << r.out;
        // The escaped form must replace the raw byte, not merely appear beside it.
        EXPECT_EQ(r.out.find('\x01'), std::string::npos) << r.out;
    }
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
    // Tick answers true while the script wants another frame, and the world is stepped only then,
    // so ticks counts the frames the script took. At 60 frames a second the wait of 0.5 s is 30 of
    // them.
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
    // LoadText accepts the text as it is; the bad argument is found by the Tick that reaches the
    // line.
    EXPECT_FALSE(bad.Tick(w.step()));
    EXPECT_EQ(bad.error(), "line 1: wait takes a number of seconds above 0 and up to 3600");
}
