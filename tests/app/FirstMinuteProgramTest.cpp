#include "tests/support/ProgramRun.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The README's paragraph on the run without a script, with its whitespace folded. Every claim in it is checked
// below against the trace of real runs; a change to the paragraph must come with a change to the checks.
const std::string kPromise =
    "Without a script it plays a player's first minute, tapping as a person would: the boot scene loads and its "
    "loader plays the intro (only on a store's first run), loads the UI scene and the empty scene and opens the "
    "title screen; the start notice shows over it and is tapped away, then the seven-day login, which is closed "
    "unclaimed; Start is tapped and refuses with a toast until the user agreement is ticked; the agreement is ticked "
    "and Start tapped again, which leads to the tank "
    "selection. A later run on the same store skips the intro and finds the agreement ticked (the login shows "
    "again, since it was not claimed), so its first tap on Start leads to the tank selection. The run lasts 3600 "
    "frames, a minute at the default step.";

const std::string kAgreementToast = "toast   请阅读并勾选下方的游戏许可服务协议及隐私保护指引，即可进入游戏";

std::string ReadmeParagraph(const std::string& start) {
    std::ifstream in(std::string(TANKGAME_ASSETS_DIR) + "/../README.md");
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const size_t at = text.find(start);
    if (at == std::string::npos) return {};
    const size_t end = text.find("\n\n", at);
    std::istringstream words(text.substr(at, end == std::string::npos ? std::string::npos : end - at));
    std::string folded;
    for (std::string w; words >> w;)
        folded += (folded.empty() ? "" : " ") + w;
    return folded;
}

// The trace's lines, without the frame numbers, and the frame of each.
struct Trace {
    std::vector<std::string> lines;
    std::vector<long> frames;

    explicit Trace(const std::string& out) {
        std::istringstream in(out);
        for (std::string line; std::getline(in, line);) {
            if (line.size() < 9 || line[0] != '[' || line[7] != ']') continue; // the log shares the stream
            frames.push_back(std::stol(line.substr(1, 6)));
            lines.push_back(line.substr(9));
        }
    }
    // The index of the first line equal to `text` from `from` on, or -1.
    long Find(const std::string& text, long from = 0) const {
        for (long i = std::max(from, 0L); i < static_cast<long>(lines.size()); ++i)
            if (lines[i] == text) return i;
        return -1;
    }
    long FrameOf(const std::string& text) const {
        const long i = Find(text);
        return i < 0 ? -1 : frames[i];
    }
};

} // namespace

TEST(FirstMinuteProgramTest, TheRunWithoutAScriptDoesWhatTheReadmeSays) {
    ASSERT_EQ(ReadmeParagraph("Without a script it plays"), kPromise);

    TempDir dir;
    const std::string args = "--data-dir " + ProgramRun::Quote(dir.path() / "data");
    const ProgramRun first = ProgramRun::Start(args);
    ASSERT_EQ(first.code, 0) << first.out;
    const Trace t(first.out);

    // The boot scene loads; its loader loads the UI scene and the empty scene and opens the title screen.
    EXPECT_EQ(t.Find("scene   Boot"), 0) << first.out;
    const long ui = t.Find("scene   UIScene");
    const long clear = t.Find("scene   Clear", ui);
    const long menu = t.Find("panel-show PanelMainMenu", clear);
    ASSERT_TRUE(ui > 0 && clear > ui && menu > clear) << first.out;
    // The start notice shows over the title screen and is tapped away.
    const long notice = t.Find("panel-show PanelBanHao", menu);
    const long noticeGone = t.Find("panel-hide PanelBanHao", notice);
    ASSERT_TRUE(notice > menu && noticeGone > notice) << first.out;
    // The seven-day login follows the notice and is closed unclaimed.
    const long login = t.Find("panel-show PanelSevenLogin", noticeGone);
    const long loginGone = t.Find("panel-hide PanelSevenLogin", login);
    ASSERT_TRUE(login > noticeGone && loginGone > login) << first.out;
    // Start refuses with the agreement's toast while the title screen stays...
    const long refused = t.Find(kAgreementToast, noticeGone);
    ASSERT_GT(refused, noticeGone) << first.out;
    const long menuGone = t.Find("panel-hide PanelMainMenu");
    EXPECT_GT(menuGone, refused) << first.out;
    EXPECT_GT(t.Find("panel-show PanelSelectTank"), refused) << first.out;
    // ...and once the agreement is ticked, Start leads to the tank selection.
    EXPECT_EQ(t.Find("panel-show PanelSelectTank", menuGone), menuGone + 1) << first.out;
    // The run lasts a minute.
    EXPECT_GE(t.Find("end     3600 frames", menuGone), 0) << first.out;

    const ProgramRun later = ProgramRun::Start(args);
    ASSERT_EQ(later.code, 0) << later.out;
    const Trace l(later.out);
    // A later run skips the intro: the UI scene comes much sooner.
    ASSERT_GT(l.FrameOf("scene   UIScene"), 0) << later.out;
    EXPECT_LT(l.FrameOf("scene   UIScene") + 120, t.FrameOf("scene   UIScene")) << later.out;
    // It finds the agreement ticked: no refusal, and the first tap on Start leads to the tank selection.
    EXPECT_LT(l.Find(kAgreementToast), 0) << later.out;
    const long laterGone = l.Find("panel-hide PanelBanHao");
    const long laterMenuGone = l.Find("panel-hide PanelMainMenu", laterGone);
    ASSERT_GT(laterGone, 0) << later.out;
    EXPECT_EQ(l.Find("panel-show PanelSelectTank", laterMenuGone), laterMenuGone + 1) << later.out;
    EXPECT_GE(l.Find("end     3600 frames"), 0) << later.out;
}
