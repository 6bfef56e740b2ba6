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
    const size_t level = r.out.find("scene   Chapter1\n");
    ASSERT_NE(pool, std::string::npos) << r.out;
    ASSERT_NE(level, std::string::npos) << r.out;
    EXPECT_LT(pool, level);
}

TEST(ChapterOptionProgramTest, AChapterOutsideTheTableOrWithoutItsSceneOrABadNumberExitsWithUsage) {
    TempDir dir;
    struct Case {
        std::string chapter, says;
    };
    for (const Case& c :
         {Case{"26", "no chapter 26 (the table has 25)"}, Case{"4", "chapter 4's scene Chapter4 does not exist"},
          Case{"0", "bad chapter 0"}, Case{"x1", "bad chapter x1"}}) {
        const ProgramRun r = ProgramRun::Start("--data-dir " + ProgramRun::Quote(dir.path() / "data") +
                                               " --frames 5 --chapter " + c.chapter);
        EXPECT_EQ(r.code, 2) << c.chapter << r.out;
        EXPECT_NE(r.out.find(c.says), std::string::npos) << r.out;
    }
}
