#include "tests/support/ProgramRun.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

// The shipped content with the test level standing in as the first chapter's scene.
fs::path AssetsWithChapter1(const fs::path& root) {
    const fs::path shipped = TANKGAME_ASSETS_DIR;
    const fs::path out = root / "assets";
    fs::create_directories(out / "scenes");
    for (const auto& e : fs::directory_iterator(shipped))
        if (e.path().filename() != "scenes") fs::create_directory_symlink(e.path(), out / e.path().filename());
    for (const auto& e : fs::directory_iterator(shipped / "scenes"))
        fs::create_symlink(e.path(), out / "scenes" / e.path().filename());
    fs::copy_file(shipped / "scenes" / "TestLevel.json", out / "scenes" / "Chapter1.json");
    return out;
}

} // namespace

TEST(ChapterOptionProgramTest, EntersTheChapterByItsRowThroughTheBootAndThePoolScene) {
    TempDir dir;
    const fs::path assets = AssetsWithChapter1(dir.path());
    const fs::path script = dir.path() / "s.txt";
    std::ofstream(script) << "expect-scene Chapter1\n"
                             "expect-object Tank0(Clone)\n"
                             "expect-object GameUI/UICanvas/GamePanel(Clone)/TaskTopShow\n";
    const ProgramRun r = ProgramRun::Start("--assets " + ProgramRun::Quote(assets) + " --data-dir " +
                                           ProgramRun::Quote(dir.path() / "data") + " --chapter 1 --script " +
                                           ProgramRun::Quote(script));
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
         {Case{"26", "no chapter 26 (the table has 25)"}, Case{"2", "chapter 2's scene Chapter2 does not exist"},
          Case{"0", "bad chapter 0"}, Case{"x1", "bad chapter x1"}}) {
        const ProgramRun r = ProgramRun::Start("--data-dir " + ProgramRun::Quote(dir.path() / "data") +
                                               " --frames 5 --chapter " + c.chapter);
        EXPECT_EQ(r.code, 2) << c.chapter << r.out;
        EXPECT_NE(r.out.find(c.says), std::string::npos) << r.out;
    }
}
