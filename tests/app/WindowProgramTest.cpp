#include "tests/support/Picture.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace {
std::string TestAssets() {
    return "--assets " + ProgramRun::Quote(std::string(TANKGAME_TEST_DATA_DIR) + "/assets");
}
} // namespace

// `screenshot FILE` writes the frame at the game's screen size from a window (offscreen here, so the run does
// not wait for real time), and fails the script without one or without a file.
TEST(WindowProgramTest, TheScreenshotCommandWritesTheFrameOnlyFromAWindow) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    TempDir dir;
    const auto shot = dir.path() / "frame.png";
    const auto script = dir.path() / "s.txt";
    std::ofstream(script) << "expect-scene Test_Plain\nwait 0.5\nscreenshot " << shot.string() << "\n";
    const std::string common = TestAssets() + " --data-dir " + ProgramRun::Quote(dir.path() / "data") +
                               " --scene Test_Plain --script " + ProgramRun::Quote(script);
    const ProgramRun r = ProgramRun::Start("--window " + common);
    ASSERT_EQ(r.code, 0) << r.out;
    const Picture p = Picture::Load(shot);
    EXPECT_EQ(p.w, 960);
    EXPECT_EQ(p.h, 540);

    std::filesystem::remove(shot);
    const ProgramRun headless = ProgramRun::Start(common);
    EXPECT_EQ(headless.code, 1);
    EXPECT_NE(headless.out.find("line 3: screenshot needs --window"), std::string::npos) << headless.out;
    EXPECT_FALSE(std::filesystem::exists(shot));

    std::ofstream(script) << "screenshot\n";
    const ProgramRun bare = ProgramRun::Start("--window " + common);
    EXPECT_EQ(bare.code, 1);
    EXPECT_NE(bare.out.find("screenshot takes a file name"), std::string::npos) << bare.out;
}
