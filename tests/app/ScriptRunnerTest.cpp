/*
 * Drives the script runner directly, without starting the program. LoadText takes the script and
 * each Tick gets the length of one frame; a false answer means the script ended or failed, and
 * failed() and error() tell which. Only the test on object conditions needs a world with a loaded
 * scene, while the waits run on the step alone. Trouble with the script file itself is reported
 * earlier, by Load through its error argument.
 */
#include "app/ScriptRunner.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

TEST(ScriptRunnerTest, RefusesWaitsAndCountsThatWouldNeverEndOrOverflow) {
    struct Case {
        const char* line;
        const char* error;
    };
    // The cases keep only c_str() pointers, so both strings must be named variables that outlive
    // the loop.
    const std::string seconds = "wait takes a number of seconds above 0 and up to 3600";
    const std::string frames = "frames takes a whole number of frames from 1 to 10000000";
    // The limits are tried from just outside: 3600.5 seconds, 0 frames and 10000001 frames. 1e-400
    // is smaller than any double and reads as 0, which is not above 0.
    const Case cases[] = {
        {"wait inf", seconds.c_str()},
        {"wait -inf", seconds.c_str()},
        {"wait nan", seconds.c_str()},
        {"wait 1e30", seconds.c_str()},
        {"wait 3600.5", seconds.c_str()},
        {"wait 0", seconds.c_str()},
        {"wait -1", seconds.c_str()},
        {"wait 1s", seconds.c_str()},
        {"wait 1e-400", seconds.c_str()},
        {"frames 1e10", frames.c_str()},
        {"frames 2.5", frames.c_str()},
        {"frames -3", frames.c_str()},
        {"frames 0", frames.c_str()},
        {"frames 10000001", frames.c_str()},
        {"frames 99999999999", frames.c_str()},
        {"frames +5", frames.c_str()},
        {"wait 1 2", seconds.c_str()},
        // Only plain decimals: strtod alone would also read these.
        {"wait 0x10", seconds.c_str()},
        {"wait 0x1p4", seconds.c_str()},
        {"wait +1", seconds.c_str()},
        {"wait .", seconds.c_str()},
        {"wait 1e", seconds.c_str()},
        {"wait infinity", seconds.c_str()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        ScriptRunner s;
        s.LoadText(std::string("# first line\n") + c.line + "\n");
        EXPECT_FALSE(s.Tick(1.f / 60.f));
        EXPECT_EQ(s.error(), std::string("line 2: ") + c.error);
    }
    // The limits themselves are accepted. 0.0001 s is far shorter than the step of 1/60 s, yet the
    // first Tick still answers true, so even the shortest wait takes a frame. A plus sign is fine
    // in an exponent, though not in front of the number.
    for (const char* fine :
         {"wait 3600", "wait 0.0001", "wait 1e-3", "wait .5", "wait 2.", "wait 2E+1", "frames 1", "frames 10000000"}) {
        SCOPED_TRACE(fine);
        ScriptRunner s;
        s.LoadText(fine);
        EXPECT_TRUE(s.Tick(1.f / 60.f));
        EXPECT_FALSE(s.failed());
    }
}

TEST(ScriptRunnerTest, SavedEntryKeepsAnOddKeyOnOneLineWithItsFirstEqualsEndingIt) {
    const struct {
        std::string key;
        // Empty for a key without a value, which prints none and so differs from a stored 0.
        std::optional<int> value;
        const char* shown;
    } cases[] = {
        {"Coin", 120, "Coin=120"},
        {"Coin", std::nullopt, "Coin=none"},
        {"Coin=5", std::nullopt, "Coin\\x3d5=none"},
        {"a\nb\tc", -3, "a\\x0ab\\x09c=-3"},
        {std::string("nul\0end", 7), 1, "nul\\x00end=1"},
        {"back\\slash\x7f", 0, "back\\x5cslash\\x7f=0"},
        {"金币", 9, "金币=9"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ScriptRunner::SavedEntry(c.key, c.value), c.shown) << c.shown;
}

// The longest wait at the smallest step ends on time: the time left must not stop shrinking once the step is
// under its precision.
TEST(ScriptRunnerTest, LongestWaitAtTheSmallestStepEnds) {
    ScriptRunner s;
    s.LoadText("wait 3600\n");
    // Near 3600 neighbouring floats lie about 0.00024 apart, so taking 0.0001 from a float of 3600
    // rounds back to 3600 and the wait would never end. The wait should take about 36 million
    // ticks.
    const float step = 1e-4f;
    const long expected = static_cast<long>(3600 / static_cast<double>(step));
    long ticks = 0;
    // The cap turns a wait that does not end into a failed check instead of a hanging test.
    while (s.Tick(step) && ticks <= 2 * expected)
        ++ticks;
    EXPECT_FALSE(s.failed());
    EXPECT_NEAR(ticks, expected, 2);
}

// unless-object runs its command only when nothing is at the path, if-object only when something is.
TEST(ScriptRunnerTest, UnlessObjectAndIfObjectRunTheirCommandByWhetherTheObjectIsThere) {
    TestWorld w(TestWorldOptions::Fixtures());
    ASSERT_TRUE(w.LoadScene("Test_Plain"));
    struct Case {
        const char* command;
        const char* skips; // the path that skips the command
        const char* runs;  // the path that runs it
    } cases[] = {{"unless-object", "Menu", "Nobody"}, {"if-object", "Nobody", "Menu"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        const std::string cmd = c.command;
        // A skipped command does nothing; a run one does, so the unknown command then fails the script.
        ScriptRunner s;
        s.LoadText(cmd + " " + c.skips + " fly away\n" + cmd + " " + c.runs + " frames 3\n" + cmd + " " + c.runs +
                   " fly away\n");
        int ticks = 0;
        while (s.Tick(w.step())) {
            w.Step();
            ++ticks;
        }
        EXPECT_EQ(ticks, 3);
        EXPECT_EQ(s.error(), "line 3: unknown command fly");

        ScriptRunner bad;
        // Menu is in the scene, so unless-object would skip its command here; the missing command
        // is an error all the same.
        bad.LoadText(cmd + " Menu\n");
        EXPECT_FALSE(bad.Tick(w.step()));
        EXPECT_EQ(bad.error(), "line 1: " + cmd + " takes an object path and a command");
    }
}

TEST(ScriptRunnerTest, LoadRefusesAFolderAndAMissingFile) {
    TempDir dir;
    ScriptRunner s;
    std::string error;
    // The same string serves both calls, and the exact comparison shows that the second message
    // replaces the first.
    EXPECT_FALSE(s.Load(dir.path(), error));
    EXPECT_EQ(error, "script " + dir.path().string() + " is a folder, not a file");
    EXPECT_FALSE(s.Load(dir.path() / "missing.txt", error));
    EXPECT_EQ(error, "cannot read script " + (dir.path() / "missing.txt").string());
}
