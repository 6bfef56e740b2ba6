/*
 * Runs the whole program twice on one data directory, each time with a script of taps and
 * expectations, and judges it by its exit code and printed trace. The first run leaves the saved
 * state that the second depends on, so their order matters. InOrder checks the sequence of trace
 * events and FrameOf reads when one happened.
 */
#include "tests/support/ProgramRun.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

// Position of each needle in order, each searched after the previous one; npos once one is missing.
size_t InOrder(const std::string& out, const std::vector<std::string>& needles) {
    size_t at = 0;
    for (const std::string& n : needles) {
        at = out.find(n, at);
        if (at == std::string::npos) return at;
        // Stepping past the match makes a repeated needle require a second occurrence. The result
        // is therefore the end of the last match, and callers just compare it with npos.
        at += n.size();
    }
    return at;
}

// The frame number of the first trace line holding the text.
long FrameOf(const std::string& out, const std::string& text) {
    const size_t at = out.find(text);
    if (at == std::string::npos) return -1;
    // The nearest bracket before the text opens its line's frame number; stol skips padding and
    // stops at the closing bracket, so "[  42] panel-show X" gives 42. Without the text or a
    // bracket the result is -1.
    const size_t open = out.rfind('[', at);
    return open == std::string::npos ? -1 : std::stol(out.substr(open + 1));
}

const std::string kMenu = "GameUI/UICanvas/PanelMainMenu(Clone)/";
// Used both as the toast the script waits for and as the one looked for in the trace, so the two
// cannot drift apart.
const std::string kAgreement = "请阅读并勾选下方的游戏许可服务协议及隐私保护指引，即可进入游戏";

} // namespace

// From a fresh store the game boots to the title screen, refuses Start until the agreement is ticked, then opens
// the tank selection; a second run on the same store skips the loader's intro and has the tick already.
TEST(BootFlowProgramTest, BootsToTheTitleScreenAndRemembersTheIntroAndTheTick) {
    TempDir dir;
    const auto data = dir.path() / "data";
    const auto first = dir.path() / "first.txt";
    // The stream is a temporary, closed at the end of this statement, so the script is completely
    // on disk before the program reads it. Start is tapped twice: before the tick it must raise
    // the toast, after it the tank selection.
    std::ofstream(first) << "expect-panel PanelMainMenu\n"
                            "expect-panel PanelBanHao\n"
                            "expect-object GameUI/UICanvas/PanelBanHao(Clone)/BH/BtnStart\n"
                            "tap GameUI/UICanvas/PanelBanHao(Clone)/BH/BtnStart\n"
                            "expect-panel PanelSevenLogin\n"
                            "wait 0.5\n"
                            "tap GameUI/UICanvas/PanelSevenLogin(Clone)/Frame/BtnBack\n"
                            "wait 1\n"
                            "tap "
                         << kMenu
                         << "BtnStart\n"
                            "expect-toast "
                         << kAgreement
                         << "\n"
                            "wait 1\n"
                            "tap "
                         << kMenu
                         << "Control/BtnSelect\n"
                            "wait 1\n"
                            "tap "
                         << kMenu
                         << "BtnStart\n"
                            "expect-panel PanelSelectTank\n";
    const ProgramRun r1 =
        ProgramRun::Start("--data-dir " + ProgramRun::Quote(data) + " --script " + ProgramRun::Quote(first));
    ASSERT_EQ(r1.code, 0) << r1.out;
    EXPECT_NE(InOrder(r1.out, {"scene   Boot", "scene   UIScene", "scene   Clear", "panel-show PanelMainMenu",
                               "panel-show PanelBanHao", "panel-hide PanelBanHao", "toast   " + kAgreement,
                               "panel-hide PanelMainMenu", "panel-show PanelSelectTank"}),
              std::string::npos)
        << r1.out;

    const auto second = dir.path() / "second.txt";
    // Same path as before, but without the tap on BtnSelect: Start must work at once, from the
    // tick saved by the first run.
    std::ofstream(second) << "expect-panel PanelBanHao\n"
                             "expect-object GameUI/UICanvas/PanelBanHao(Clone)/BH/BtnStart\n"
                             "tap GameUI/UICanvas/PanelBanHao(Clone)/BH/BtnStart\n"
                             "expect-panel PanelSevenLogin\n"
                             "wait 0.5\n"
                             "tap GameUI/UICanvas/PanelSevenLogin(Clone)/Frame/BtnBack\n"
                             "wait 1\n"
                             "tap "
                          << kMenu
                          << "BtnStart\n"
                             "expect-panel PanelSelectTank\n";
    const ProgramRun r2 =
        ProgramRun::Start("--data-dir " + ProgramRun::Quote(data) + " --script " + ProgramRun::Quote(second));
    ASSERT_EQ(r2.code, 0) << r2.out;
    // A forgotten tick would bring the agreement toast back, so no toast may appear anywhere in
    // this run.
    EXPECT_EQ(r2.out.find("toast"), std::string::npos) << r2.out;
    EXPECT_NE(InOrder(r2.out, {"scene   Clear", "panel-show PanelMainMenu", "panel-show PanelSelectTank"}),
              std::string::npos)
        << r2.out;
    // Without the intro the title screen comes up sooner.
    const long menu1 = FrameOf(r1.out, "panel-show PanelMainMenu");
    const long menu2 = FrameOf(r2.out, "panel-show PanelMainMenu");
    // Both frames are checked before they are compared: a missing second line would give -1, and
    // -1 + 120 could still pass as sooner.
    ASSERT_GT(menu1, 0);
    ASSERT_GT(menu2, 0);
    // The gain must exceed 120 frames, so that small timing differences do not count: with the
    // first menu at frame 400, the second must come by frame 279.
    EXPECT_LT(menu2 + 120, menu1);
}
