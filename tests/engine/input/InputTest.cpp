/*
 * Checks how queued input events turn into the per-frame state that game code reads. Tests push
 * events through Input::Feed or UiDriver, step the world, then read keys, touches, mouse and axes.
 * Events wait for a frame, and some are held back for a later one so that short presses are not
 * lost. Screen settings are covered too, both with a running engine and without one.
 */
#include "engine/input/Input.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputModule.h"
#include "engine/input/Screen.h"
#include "tests/support/TestWorld.h"
#include "tests/support/UiDriver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace eng;

namespace {

// What Update saw of one key each frame: "D" down, "H" held, "U" up, "-" nothing.
class KeyWatcher : public Behaviour {
public:
    KeyCode key = KeyCode::Space;
    std::string seen;
    // Adds one group per frame. A key that went down this frame also counts as held, so it gives
    // "DH", while the release frame gives "U" alone.
    void Update() override {
        std::string f;
        if (Input::GetKeyDown(key)) f += "D";
        if (Input::GetKey(key)) f += "H";
        if (Input::GetKeyUp(key)) f += "U";
        seen += (seen.empty() ? "" : " ") + (f.empty() ? std::string("-") : f);
    }
};

// Lists the current touches as "finger:phase". The enum value indexes the names, so their order
// must match that of the touch phases.
std::string Phases() {
    std::string s;
    for (int i = 0; i < Input::touchCount(); ++i) {
        const Touch t = Input::GetTouch(i);
        static const char* names[] = {"Began", "Moved", "Stationary", "Ended", "Canceled"};
        s += (s.empty() ? "" : " ") + std::to_string(t.fingerId) + ":" + names[static_cast<int>(t.phase)];
    }
    return s;
}

} // namespace

TEST(Input, KeyDownAndUpEachLastExactlyOneFrame) {
    TestWorld w;
    auto* k = w.Create("watcher")->AddComponent<KeyWatcher>();
    // Down and up pushed together still read as two frames.
    Input::Feed().KeyDown(KeyCode::Space);
    Input::Feed().KeyUp(KeyCode::Space);
    // The first frame takes the press, the second the release, and the third sees nothing.
    w.Step(3);
    Input::Feed().KeyDown(KeyCode::Space);
    w.Step(3);
    Input::Feed().KeyDown(KeyCode::Space); // a repeat while held changes nothing
    Input::Feed().KeyUp(KeyCode::Space);
    w.Step(2);
    // The three Step calls give "DH U -", "DH H H" and "U -". The repeated press adds no second D,
    // and the release pushed with it is not delayed.
    EXPECT_EQ(k->seen, "DH U - DH H H U -");
    EXPECT_FALSE(Input::anyKey());
}

TEST(Input, BackKeyArrivesAsEscape) {
    TestWorld w;
    auto* k = w.Create("watcher")->AddComponent<KeyWatcher>();
    k->key = KeyCode::Escape;
    UiDriver::PressBack(w);
    // Two groups mean that PressBack itself steps two frames, one for the press and one for the
    // release.
    EXPECT_EQ(k->seen, "DH U");
}

// The events are queued together, but finger 0 shows only its touch in the first frame, at its
// starting point. Finger 1 waits behind it, so event order between fingers is kept.
TEST(Input, TouchesMoveThroughTheirPhasesOneFrameAtATime) {
    TestWorld w;
    auto& q = Input::Feed();
    q.TouchDown(0, Vector2(100, 100));
    q.TouchMove(0, Vector2(110, 100));
    q.TouchMove(0, Vector2(130, 90));
    q.TouchDown(1, Vector2(500, 300));
    q.TouchUp(0, Vector2(130, 90));
    w.Step();
    EXPECT_EQ(Phases(), "0:Began");
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(100, 100));
    // A finger that touched this frame keeps its other events for the next one; then the
    // moves merge, and the lift may follow them in the same frame.
    w.Step();
    EXPECT_EQ(Phases(), "0:Ended 1:Began");
    // Both moves count towards one delta: from (100, 100) to (130, 90) gives (30, -10).
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(30, -10));
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(130, 90));
    w.Step();
    // Finger 0 has left the list, so index 0 now refers to finger 1. Indexes are not finger ids.
    EXPECT_EQ(Phases(), "1:Stationary");
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(0, 0));
    q.TouchCancel(1);
    w.Step();
    EXPECT_EQ(Phases(), "1:Canceled");
    w.Step();
    EXPECT_EQ(Input::touchCount(), 0);
    // No touches remain, so this index is out of range and must log an error.
    Input::GetTouch(0);
    EXPECT_EQ(w.log().Count(LogLevel::Error, "GetTouch"), 1);
}

TEST(Input, FirstFingerActsAsTheLeftMouseButton) {
    TestWorld w;
    // Press steps a frame itself, so the state can be read straight after it.
    UiDriver::Press(w, Vector2(200, 150));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Mouse0));
    EXPECT_EQ(Input::mousePosition(), Vector2(200, 150));
    EXPECT_FALSE(Input::mousePresent());
    UiDriver::Press(w, Vector2(600, 150), 1); // a second finger is no mouse
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), Vector2(200, 150));
    // Lifts finger 0 at a new point; the mouse follows it there even though finger 1 is still
    // down.
    UiDriver::Release(w, Vector2(220, 160));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::mousePosition(), Vector2(220, 160));

    Input::SetSimulateMouseWithTouches(false);
    UiDriver::Press(w, Vector2(10, 10), 2);
    EXPECT_FALSE(Input::GetMouseButton(0));
    // A real mouse reports for itself.
    Input::Feed().MouseDown(1, Vector2(40, 50));
    w.Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    EXPECT_TRUE(Input::mousePresent());
    EXPECT_EQ(Input::mousePosition(), Vector2(40, 50));
}

// Each row builds on the keys still held from the rows before it. In the second, Right is still
// down when Left joins it, so they cancel to 0. In the third, Right and Up are let go, leaving
// Left and Down at -1 each.
TEST(Input, AxesReadTheArrowKeysWithoutSmoothing) {
    TestWorld w;
    auto& q = Input::Feed();
    struct Step {
        std::vector<KeyCode> down, up;
        float horizontal, vertical;
    };
    const std::vector<Step> steps = {
        {{KeyCode::RightArrow}, {}, 1.f, 0.f},
        {{KeyCode::LeftArrow, KeyCode::UpArrow}, {}, 0.f, 1.f},
        {{KeyCode::DownArrow}, {KeyCode::RightArrow, KeyCode::UpArrow}, -1.f, -1.f},
        {{}, {KeyCode::LeftArrow, KeyCode::DownArrow}, 0.f, 0.f},
    };
    for (size_t i = 0; i < steps.size(); ++i) {
        for (KeyCode k : steps[i].down)
            q.KeyDown(k);
        for (KeyCode k : steps[i].up)
            q.KeyUp(k);
        w.Step();
        EXPECT_EQ(Input::GetAxis("Horizontal"), steps[i].horizontal) << i;
        EXPECT_EQ(Input::GetAxisRaw("Vertical"), steps[i].vertical) << i;
    }
    // An unknown axis reads as 0 and is logged once, however often it is asked for, so a per-frame
    // read cannot flood the log.
    EXPECT_EQ(Input::GetAxis("Jump"), 0.f);
    EXPECT_EQ(Input::GetAxis("Jump"), 0.f);
    EXPECT_EQ(w.log().Count(LogLevel::Error, "Jump"), 1);
}

TEST(Input, WithoutAnEngineNothingIsPressedAndTheScreenHasItsDefaults) {
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
    EXPECT_EQ(Input::touchCount(), 0);
    // Without an engine the feed accepts the event and drops it. The world started below must not
    // find it waiting.
    Input::Feed().TouchDown(0, Vector2(1, 1));
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_EQ(Screen::width(), 960);
    EXPECT_EQ(Screen::height(), 540);
    EXPECT_EQ(Screen::sleepTimeout(), SleepTimeout::SystemSetting);
    {
        TestWorld w;
        Screen::SetSleepTimeout(SleepTimeout::NeverSleep);
        Screen::SetResolution(1280, 720, true);
        EXPECT_EQ(Screen::sleepTimeout(), SleepTimeout::NeverSleep);
        w.Step();
        EXPECT_EQ(Input::touchCount(), 0); // the orphan feed reached no engine
    }
    // The 1280 set above ended with its world, and the default is back.
    EXPECT_EQ(Screen::width(), 960);
}

// The setting belongs to the running engine: it survives scene loads; nonsense values are refused and change
// nothing.
TEST(ScreenSleepTimeout, KeepsAValidSettingAcrossScenesAndRefusesNonsense) {
    TestWorld w(TestWorldOptions::Fixtures());
    EXPECT_EQ(Screen::sleepTimeout(), SleepTimeout::SystemSetting);
    Screen::SetSleepTimeout(SleepTimeout::NeverSleep);
    ASSERT_TRUE(w.LoadScene("Test_Plain"));
    w.Step();
    EXPECT_EQ(Screen::sleepTimeout(), SleepTimeout::NeverSleep);

    // want is the setting after the call, so the rows depend on their order: 0 and -7 are refused
    // and leave the 30 from the first row.
    struct Case {
        int value;
        int want;
    };
    const std::vector<Case> cases = {
        {30, 30},
        {0, 30},
        {-7, 30},
        {SleepTimeout::SystemSetting, SleepTimeout::SystemSetting},
        {SleepTimeout::NeverSleep, SleepTimeout::NeverSleep},
    };
    for (const Case& c : cases) {
        Screen::SetSleepTimeout(c.value);
        EXPECT_EQ(Screen::sleepTimeout(), c.want) << c.value;
    }
    EXPECT_EQ(w.log().Count(LogLevel::Error, "SetSleepTimeout: refused 0"), 1);
    EXPECT_EQ(w.log().Count(LogLevel::Error, "SetSleepTimeout: refused -7"), 1);
}
