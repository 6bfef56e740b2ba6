/*
 * Starts the program with --chapter and checks its exit code and output. Valid chapters run a
 * script, which ends with code 0 when its expectations hold and 1 when one fails; a chapter that
 * cannot be entered ends with code 2. Each run gets a data directory inside a temporary one.
 */
#include "tests/support/ProgramRun.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

TEST(ChapterOptionProgramTest, EntersTheChapterByItsRowThroughTheBootAndThePoolScene) {
    TempDir dir;
    const fs::path script = dir.path() / "s.txt";
    std::ofstream(script) << "expect-scene Chapter1\n"
                             "expect-object Tank0(Clone)\n"
                             "expect-object GameUI/UICanvas/GamePanel(Clone)/TaskTopShow\n";
    const ProgramRun r = ProgramRun::Start("--data-dir " + ProgramRun::Quote(dir.path() / "data") +
                                           " --chapter 1 --script " + ProgramRun::Quote(script));
    EXPECT_EQ(r.code, 0) << r.out;
    const size_t pool = r.out.find("scene   Data\n");
    // The newline belongs to the needle: without it, Chapter10 would match as well.
    const size_t level = r.out.find("scene   Chapter1\n");
    ASSERT_NE(pool, std::string::npos) << r.out;
    ASSERT_NE(level, std::string::npos) << r.out;
    EXPECT_LT(pool, level);
}

// The shipped chapters played by the scripted player through the program's script: driving wins, standing still
// leaves the opening waves to the companion plane and the level never ends, and a script that expects the other
// ending fails.
TEST(ChapterOptionProgramTest, TheScriptedPlayerPlaysAChapterToItsEnd) {
    struct Case {
        const char* chapter;
        const char* script;
        int code;
        const char* says;
    };
    for (const Case& c : {
             Case{"1", "expect-scene Chapter1\nplay-level 300\nexpect-win\n", 0, "end "},
             Case{"2", "expect-scene Chapter2\nplay-level\nexpect-win\n", 0, "end "},
             Case{"1", "expect-scene Chapter1\nstand-still 120\n", 1, "line 2: timed out waiting for the level to end"},
             Case{"1", "play-level 300\nexpect-fail\n", 1, "line 2: the level was won"},
             Case{"1", "play-level 5\n", 1, "line 1: timed out waiting for the level to end"},
             Case{"1", "expect-win\n", 1, "line 1: no level was played to its end"},
             Case{"1", "play-level soon\n", 1, "play-level takes a number of seconds"},
         }) {
        // A new directory per case keeps progress saved by one chapter out of the next.
        TempDir dir;
        const fs::path script = dir.path() / "s.txt";
        std::ofstream(script) << c.script;
        const ProgramRun r = ProgramRun::Start("--data-dir " + ProgramRun::Quote(dir.path() / "data") + " --chapter " +
                                               c.chapter + " --script " + ProgramRun::Quote(script));
        EXPECT_EQ(r.code, c.code) << c.script << r.out;
        EXPECT_NE(r.out.find(c.says), std::string::npos) << c.script << r.out;
    }
}

TEST(ChapterOptionProgramTest, AChapterOutsideTheTableOrWithoutItsSceneOrABadNumberExitsWithUsage) {
    TempDir dir;
    // The shipped content with one chapter's scene missing: every entry linked, the scenes one by one.
    const fs::path assets = dir.path() / "assets";
    const fs::path shipped = TANKGAME_ASSETS_DIR;
    // The scenes folder must be a real directory, because its files are linked singly to leave one
    // out.
    fs::create_directories(assets / "scenes");
    // Linking the shipped scenes folder whole would clash with the one just made and bring the
    // missing chapter back.
    for (const fs::directory_entry& e : fs::directory_iterator(shipped))
        if (e.path().filename() != "scenes") fs::create_symlink(e.path(), assets / e.path().filename());
    for (const fs::directory_entry& e : fs::directory_iterator(shipped / "scenes"))
        if (e.path().filename() != "Chapter4.json")
            fs::create_symlink(e.path(), assets / "scenes" / e.path().filename());
    struct Case {
        std::string chapter, says;
    };
    // Each case stops at a different check. 26 is within the option's range of 1 to 999 but past
    // the table's 25 rows; 4 has a row but its scene file was left out; 0 is below the range and
    // x1 is no number.
    for (const Case& c :
         {Case{"26", "no chapter 26 (the table has 25)"}, Case{"4", "chapter 4's scene Chapter4 does not exist"},
          Case{"0", "bad chapter 0"}, Case{"x1", "bad chapter x1"}}) {
        // The frame count keeps the run short should a chapter be accepted by mistake; the exit
        // code check then reports it.
        const ProgramRun r =
            ProgramRun::Start("--assets " + ProgramRun::Quote(assets) + " --data-dir " +
                              ProgramRun::Quote(dir.path() / "data") + " --frames 5 --chapter " + c.chapter);
        EXPECT_EQ(r.code, 2) << c.chapter << r.out;
        EXPECT_NE(r.out.find(c.says), std::string::npos) << r.out;
    }
}
