/*
 * Checks the static helpers of Tool against a simulated world stepped one frame at a time.
 * ToolTest covers the cached clock, delayed actions, curve points and position setters, with a
 * ToolUpdate object in the world to refresh the cache. ToolCameraTest covers the view rectangle
 * and the in-view checks, with targets placed just inside and just outside each limit. Expected
 * values are worked out from the frame step, a 960 by 540 screen and a 60 degree field of view, so
 * changing any of these moves the numbers.
 */
#include "game/core/Tool.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "game/core/ToolUpdate.h"
#include "tests/support/TestWorld.h"

#include "engine/core/TypeBuilder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace eng;

namespace {

// Reads the cache from its own update, as game code does.
class ClockReader : public Behaviour {
public:
    float seenFrame = -1.f;
    int64_t engineFrame = -1;
    void Update() override {
        // Both counters are sampled in the same call, so a cache refreshed after this update would
        // show up as a one-frame lag.
        seenFrame = Tool::frameCount;
        engineFrame = Time::frameCount();
    }
};

class ToolTest : public ::testing::Test {
protected:
    ToolTest() {
        TypeRegistry::Register<ClockReader>("ClockReader");
        // Made first, so only the execution order can put the clock before it.
        reader = w.Create("reader")->AddComponent<ClockReader>();
        w.Create("ToolUpdate")->AddComponent<ToolUpdate>();
        owner = w.Create("owner")->AddComponent<ClockReader>();
    }

    TestWorld w;
    ClockReader* reader = nullptr;
    // Serves only as the behaviour that delayed actions are tied to; its own readings are not
    // checked.
    ClockReader* owner = nullptr;
};

// A side-view camera: it looks along -x, so the screen's right is world +z and its top world +y.
class ToolCameraTest : public ::testing::Test {
protected:
    Camera* MakeCamera(Vector3 pos) {
        GameObject* go = w.Create("Main Camera");
        go->SetTag("MainCamera");
        go->transform().SetPosition(pos);
        // A yaw of -90 turns the forward axis from +z to -x, so a camera at x = 20 has the plane x
        // = 0 exactly 20 units ahead.
        go->transform().SetRotation(Quaternion::Euler(0, -90, 0));
        Camera* cam = go->AddComponent<Camera>();
        // Measured vertically: the tests take half of it, 30 degrees, for the height and widen by
        // 960 / 540 for the width.
        cam->fieldOfView = 60.f;
        return cam;
    }
    // Makes a new object per call; earlier targets stay in the world, which is harmless as the
    // checks are given one transform.
    Transform* At(Vector3 p) {
        Transform* t = &w.Create("target")->transform();
        t->SetPosition(p);
        return t;
    }
    TestWorld w;
};

} // namespace

TEST_F(ToolTest, TheCacheCopiesTheEngineClockBeforeAnyOtherUpdate) {
    EXPECT_EQ(Tool::angleToRadianConstant, 0.017453292f);
    w.Step(3);
    EXPECT_EQ(reader->seenFrame, static_cast<float>(reader->engineFrame));
    EXPECT_EQ(Tool::deltaTime, Time::deltaTime());
    EXPECT_EQ(Tool::time, Time::time());
    EXPECT_EQ(Tool::unscaledTime, Time::unscaledTime());
    EXPECT_EQ(Tool::timeScale, 1.f);

    // A zero scale separates the two clocks: the scaled delta becomes 0 while the unscaled one
    // still equals the world's step.
    Time::SetTimeScale(0.f);
    w.Step();
    EXPECT_EQ(Tool::deltaTime, 0.f);
    EXPECT_FLOAT_EQ(Tool::unscaledDeltaTime, w.step());
    EXPECT_EQ(Tool::timeScale, 0.f);
    EXPECT_EQ(Tool::time, Time::time());
    Time::SetTimeScale(1.f);
}

TEST_F(ToolTest, DelayedActionsRunAfterTheirDelayInTheirOwnClock) {
    struct Case {
        std::string name;
        float delay;
        bool unscaled;
        bool paused;
        int ranAtOnce;   // right after the start
        // Counted at 1/60 s a frame, so 0.5 s is 30 frames.
        int framesUntil; // frames after the start when it has run (0 for at once)
    };
    const Case cases[] = {
        {"scaled 0 waits a frame", 0.f, false, false, 0, 1},
        {"scaled negative waits a frame", -1.f, false, false, 0, 1},
        {"unscaled 0 runs at once", 0.f, true, false, 1, 0},
        {"scaled 0.5 s", 0.5f, false, false, 0, 30},
        {"unscaled 0.5 s runs on in a pause", 0.5f, true, true, 0, 30},
    };
    for (const Case& c : cases) {
        w.Step();
        if (c.paused) Time::SetTimeScale(0.f);
        int runs = 0;
        // The action holds a reference to this iteration's counter, so it must not be left pending
        // when the iteration ends.
        Tool::SetCoroutine(
            owner, [&] { ++runs; }, c.delay, c.unscaled);
        EXPECT_EQ(runs, c.ranAtOnce) << c.name;
        if (c.framesUntil > 0) {
            // Stops one frame short, then takes the last one: 29 + 1 for 0.5 s, and 0 + 1 for an
            // action that waits a single frame.
            w.Step(c.framesUntil - 1);
            EXPECT_EQ(runs, 0) << c.name << ": too early";
            w.Step();
        }
        EXPECT_EQ(runs, 1) << c.name;
        // Longer than the longest delay in the table, so an action that repeated would be counted
        // again here.
        w.Step(40);
        EXPECT_EQ(runs, 1) << c.name << ": ran twice";
        Time::SetTimeScale(1.f);
    }
}

TEST_F(ToolTest, AScaledDelayStandsStillWhileTheGameIsPaused) {
    w.Step();
    Time::SetTimeScale(0.f);
    int runs = 0;
    Tool::SetCoroutine(
        owner, [&] { ++runs; }, 0.2f, false);
    w.Step(60);
    EXPECT_EQ(runs, 0);
    Time::SetTimeScale(1.f);
    // Only frames after the pause count: 10 make about 0.167 s, short of 0.2 s, and 4 more make
    // about 0.233 s.
    w.Step(10);
    EXPECT_EQ(runs, 0);
    w.Step(4);
    EXPECT_EQ(runs, 1);
}

TEST_F(ToolTest, ADelayedActionIsDroppedWithItsOwnerAndANullActionIsHarmless) {
    w.Step();
    int runs = 0;
    Tool::SetCoroutine(
        owner, [&] { ++runs; }, 0.1f, false);
    // A null action is tried on both paths, the one that runs at once and the one that waits.
    Tool::SetCoroutine(owner, nullptr, 0.f, true);
    Tool::SetCoroutine(owner, nullptr, 0.05f, false);
    // Switched off before 0.1 s has passed; the 20 frames that follow, about 0.33 s, would
    // otherwise have run the action.
    owner->gameObject().SetActive(false);
    w.Step(20);
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(w.log().Count(LogLevel::Error), 0) << w.log().Dump();
    // Without an owner the call is refused with false, even for an unscaled zero delay that would
    // normally run at once.
    EXPECT_FALSE(Tool::SetCoroutine(
        nullptr, [&] { ++runs; }, 0.f, true));
    EXPECT_EQ(runs, 0);
}

TEST_F(ToolTest, PointOnCurve) {
    const std::vector<Vector3> line = {{0, 0, -1}, {0, 0, 0}, {0, 0, 1}, {0, 0, 2}, {0, 0, 3}, {0, 0, 4}};
    // A Catmull-Rom curve overshoots between the two middle points: halfway, y is (-0 + 9 * 1 + 9
    // * 1 - 0) / 16 = 1.125.
    const std::vector<Vector3> bend = {{0, 0, 0}, {0, 1, 0}, {0, 1, 1}, {0, 0, 1}};
    struct Case {
        const std::vector<Vector3>* points;
        float t;
        Vector3 want;
    };
    const Case cases[] = {
        {&line, 0.f, {0, 0, 0}},     // starts at the second point
        {&line, 1.f, {0, 0, 3}},     // ends at the one before last, not beyond
        {&line, 0.5f, {0, 0, 1.5f}}, // evenly spaced points give an even line
        {&line, 2.f, {0, 0, 3}},     // t past the end is clamped
        {&bend, 0.f, {0, 1, 0}},     {&bend, 1.f, {0, 1, 1}}, {&bend, 0.5f, {0, 1.125f, 0.5f}},
    };
    for (const Case& c : cases) {
        const Vector3 p = Tool::GetPointOnCurve(*c.points, c.t);
        EXPECT_NEAR(p.x, c.want.x, 1e-5f) << "t " << c.t;
        EXPECT_NEAR(p.y, c.want.y, 1e-5f) << "t " << c.t;
        EXPECT_NEAR(p.z, c.want.z, 1e-5f) << "t " << c.t;
    }
    // Fewer than four points still give a curve through them.
    EXPECT_EQ(Tool::GetPointOnCurve({{0, 0, 0}, {0, 0, 2}}, 0.5f), Vector3(0, 0, 1));
    // No points at all gives the zero vector instead of an out-of-range read.
    EXPECT_EQ(Tool::GetPointOnCurve({}, 0.5f), Vector3::zero());
}

TEST_F(ToolTest, PositionSettersChangeOneCoordinate) {
    Transform& parent = w.Create("parent")->transform();
    parent.SetPosition(Vector3(10, 10, 10));
    Transform& t = w.Create("t", &parent)->transform();
    t.SetLocalPosition(Vector3(1, 2, 3));
    Tool::SetPositionY(&t, 0.f);
    // The child started at world (11, 12, 13), so only y has changed. Under a parent at y = 10
    // that makes its local y -10, which the next check relies on.
    EXPECT_EQ(t.position(), Vector3(11, 0, 13));
    Tool::SetLocalPositionZ(&t, 5.f);
    EXPECT_EQ(t.localPosition(), Vector3(1, -10, 5));
    // A null transform is accepted; returning from the call is the whole check.
    Tool::SetPositionX(nullptr, 1.f);
    EXPECT_FLOAT_EQ(Tool::GetAngleToRadian(180.f), 3.1415926f);
    EXPECT_FLOAT_EQ(Tool::GetRadianToAngle(Tool::GetAngleToRadian(37.f)), 37.f);
    EXPECT_FLOAT_EQ(Tool::GetScreen(), 960.f / 540.f);
}

TEST_F(ToolCameraTest, CornersOfTheViewRectangle) {
    Camera* cam = MakeCamera(Vector3(20, 0, 0));
    // The expected corners take world +z as screen right, so the test stops here if the camera is
    // turned another way.
    ASSERT_EQ(cam->transform().right(), Vector3(0, 0, 1));
    const float h = std::tan(30.f * Mathf::Deg2Rad) * 20.f;
    const float wd = h * 960.f / 540.f;
    // The order is top left, top right, bottom left, bottom right.
    const auto c = Tool::GetCorners(cam, 20.f);
    EXPECT_EQ(c[0], Vector3(0, h, -wd));
    EXPECT_EQ(c[1], Vector3(0, h, wd));
    EXPECT_EQ(c[2], Vector3(0, -h, -wd));
    EXPECT_EQ(c[3], Vector3(0, -h, wd));
    // A null camera still yields corners, each of them zero.
    for (const Vector3& p : Tool::GetCorners(nullptr, 20.f))
        EXPECT_EQ(p, Vector3::zero());
}

TEST_F(ToolCameraTest, InViewTests) {
    MakeCamera(Vector3(20, 0, 0));
    const float h = std::tan(30.f * Mathf::Deg2Rad) * 20.f;     // 11.55
    const float wd = h * 960.f / 540.f;                         // 20.53
    // The narrow band takes the arctangent of the half angle where the true half width takes its
    // tangent, and has no aspect factor. With margin 1 it ends at about 10.65, well inside the
    // visible 20.53.
    const float band = 20.f * std::atan(30.f * Mathf::Deg2Rad); // 9.65
    struct Case {
        const char* what;
        Vector3 pos;
        // Looks at the horizontal offset only, so targets far above or below the view still give
        // true.
        bool outOfCamera; // CheckIsOutOfCamera(target, 1): true reads as in view
        bool inCamera;    // CheckInCamera(target, 20): margin 50
        bool inRange5;    // CheckInCamera(target, 20, 5)
        // The sides differ: the left edge reaches 10 units past the view, to z = -30.53, and the
        // right edge 30 units, to z = 50.53.
        bool inRect;      // CheckInCameraRect(target, 20) with the default margins 30, -30, -10, 30
    };
    const Case cases[] = {
        {"centre", {0, 0, 0}, true, true, true, true},
        {"inside the narrow band", {0, 0, band + 0.9f}, true, true, true, true},
        {"outside the narrow band", {0, 0, band + 1.1f}, false, true, true, true},
        {"right, within 5", {0, 0, wd + 4.9f}, false, true, true, true},
        {"right, beyond 5", {0, 0, wd + 5.1f}, false, true, false, true},
        {"left, within 10", {0, 0, -wd - 9.9f}, false, true, false, true},
        {"left, beyond 10", {0, 0, -wd - 10.1f}, false, true, false, false},
        {"right, beyond 30", {0, 0, wd + 30.1f}, false, true, false, false},
        {"above, beyond 30", {0, h + 30.1f, 0}, true, true, false, false},
        {"right, beyond 50", {0, 0, wd + 50.1f}, false, false, false, false},
        {"below, beyond 50", {0, -h - 50.1f, 0}, true, false, false, false},
    };
    for (const Case& c : cases) {
        Transform* t = At(c.pos);
        EXPECT_EQ(Tool::CheckIsOutOfCamera(t, 1.f), c.outOfCamera) << c.what;
        EXPECT_EQ(Tool::CheckInCamera(t, 20.f), c.inCamera) << c.what;
        EXPECT_EQ(Tool::CheckInCamera(t, 20.f, 5.f), c.inRange5) << c.what;
        EXPECT_EQ(Tool::CheckInCameraRect(t, 20.f), c.inRect) << c.what;
    }
}

TEST_F(ToolCameraTest, WithoutACameraTheBandTestAnswersInView) {
    // Far beyond any margin used here, so a true answer can only come from the fallback for a
    // missing camera. The two checks fall back in opposite ways.
    Transform* far = At(Vector3(0, 0, 1000));
    EXPECT_TRUE(Tool::CheckIsOutOfCamera(far, 0.f));
    EXPECT_FALSE(Tool::CheckInCamera(far, 20.f));
}
