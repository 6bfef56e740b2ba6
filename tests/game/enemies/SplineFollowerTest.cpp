#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/core/ToolUpdate.h"
#include "game/enemies/MathUtils.h"
#include "game/enemies/PathController.h"
#include "game/enemies/PathInterpolator.h"
#include "game/enemies/PathPointItem.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace eng;

namespace {

Vector3 CatmullRom(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3, float t) {
    // The uniform Catmull-Rom polynomial written out, independent of the follower's Hermite form.
    const float t2 = t * t, t3 = t2 * t;
    return (p1 * 2.f + (p2 - p0) * t + (p0 * 2.f - p1 * 5.f + p2 * 4.f - p3) * t2 +
            (p1 * 3.f - p0 - p2 * 3.f + p3) * t3) *
           0.5f;
}

void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

struct PathSpec {
    std::vector<Vector3> nodes;
    PathEnum shape = PathEnum::Path_Curve;
    bool moveTime = false;
    float speed = 5.f;
    float duration = 10.f;
    bool autoClose = false;
    eWrapMode wrap = eWrapMode::ONCE;
};

// A path built in code: a root with the moving object and a node root of plain nodes, and an actor to move.
class SplineFollower : public ::testing::Test {
protected:
    SplineFollower() { w.Create("ToolUpdate")->AddComponent<ToolUpdate>(); }

    void Build(const PathSpec& s) {
        GameObject* root = w.Create("Path");
        root->SetActive(false);
        GameObject* mover = w.Create("Mover", &root->transform());
        GameObject* nodeRoot = w.Create("SplineRoot", &root->transform());
        for (size_t i = 0; i < s.nodes.size(); ++i) {
            GameObject* n = w.Create("N" + std::to_string(i), &nodeRoot->transform());
            n->transform().SetPosition(s.nodes[i]);
            nodes.push_back(n);
        }
        interp = mover->AddComponent<PathInterpolator>();
        con = mover->AddComponent<PathController>();
        con->SplineRoot = &nodeRoot->transform();
        con->pathEnum = s.shape;
        con->BeMoveTime = s.moveTime;
        con->Speed = s.speed;
        con->Duration = s.duration;
        con->AutoClose = s.autoClose;
        con->WrapMode = s.wrap;
        actor = w.Create("Actor");
        pending = root;
    }
    PathPointItem* Item(size_t node) { return nodes[node]->AddComponent<PathPointItem>(); }
    void Start() {
        pending->SetActive(true);
        con->SetTargetParent(&actor->transform(), false);
        con->SetStartPathMove();
        // Starting clears the end callback: callers register theirs afterwards.
        con->SetOnEndCallback([this] { ++ends; });
        con->SetOnPointCallBack([this](PathPointItem& p) { points.push_back(&p); });
    }
    Vector3 Pos() const { return con->transform().position(); }

    TestWorld w;
    std::vector<GameObject*> nodes;
    GameObject* pending = nullptr;
    GameObject* actor = nullptr;
    PathController* con = nullptr;
    PathInterpolator* interp = nullptr;
    int ends = 0;
    std::vector<PathPointItem*> points;
};

const std::vector<Vector3> kFour{{0, 0, 0}, {0, 2, 4}, {0, -1, 8}, {0, 0, 12}};

TEST_F(SplineFollower, TimetableCurveFollowsHandComputedCatmullRom) {
    Build({kFour, PathEnum::Path_Curve, true, 1.f, 3.f});
    Start();
    // Open path: the end nodes are repeated, so the first segment is P0..P1 with P0 as its own lead-in.
    ASSERT_EQ(interp->mNodes.size(), 6u);
    const std::vector<Vector3> padded{kFour[0], kFour[0], kFour[1], kFour[2], kFour[3], kFour[3]};
    // Halfway through the first segment, worked out by hand from the polynomial.
    ExpectNear(CatmullRom(padded[0], padded[1], padded[2], padded[3], 0.5f), Vector3(0, 1.1875f, 1.75f), 1e-6f);
    w.Step(30);
    ASSERT_NEAR(interp->mCurrentTime, 0.5f, 1e-4f);
    ExpectNear(Pos(), Vector3(0, 1.1875f, 1.75f));
    // One second a segment: sample inside the second and third.
    for (float at : {1.25f, 2.75f}) {
        ASSERT_TRUE(w.RunUntil([&] { return interp->mCurrentTime >= at - 1e-4f; }, 400));
        const int i = interp->mCurrentIdx;
        EXPECT_EQ(i, static_cast<int>(at) + 1);
        const float t = interp->mCurrentTime - static_cast<float>(i - 1);
        ExpectNear(Pos(), CatmullRom(padded[i - 1], padded[i], padded[i + 1], padded[i + 2], t));
    }
    w.RunFor(1.f);
    ExpectNear(Pos(), kFour[3]);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(interp->curPathState, PathState::ST_Stop);
}

TEST_F(SplineFollower, SpeedCurveCoversItsBudgetInThousandthSteps) {
    Build({kFour, PathEnum::Path_Curve, false, 6.f});
    Start();
    w.Step(); // the interpolator's first update
    Vector3 before = Pos();
    for (int frame = 0; frame < 20; ++frame) {
        w.Step();
        const Vector3 now = Pos();
        // The point lies on the running segment at the raw (not eased) parameter.
        const int i = interp->mCurrentIdx;
        const auto& n = interp->mNodes;
        ExpectNear(now, CatmullRom(n[i - 1].Point, n[i].Point, n[i + 1].Point, n[i + 2].Point, interp->moveRat));
        // Steps of 0.001 of a segment are summed until the frame's budget is used: the chord is at most the budget.
        const float budget = 6.f * w.step();
        EXPECT_LE(Vector3::Distance(before, now), budget + 0.05f);
        EXPECT_GT(Vector3::Distance(before, now), budget * 0.8f);
        before = now;
    }
}

TEST_F(SplineFollower, SpeedLineMovesExactlyItsBudgetAcrossCorners) {
    Build({{{0, 0, 0}, {0, 0, 1}, {0, 3, 1}}, PathEnum::Path_Line, false, 30.f});
    Start();
    // 30 units/s at 1/60 s: 0.5 a frame. Two frames reach the corner exactly, the third turns up.
    w.Step(2);
    ExpectNear(Pos(), Vector3(0, 0, 1));
    w.Step();
    ExpectNear(Pos(), Vector3(0, 0.5f, 1));
    w.RunFor(1.f);
    ExpectNear(Pos(), Vector3(0, 3, 1));
    EXPECT_EQ(ends, 1);
}

TEST_F(SplineFollower, TwoNodesMakeOneSegmentAndOneNodeIsRefused) {
    Build({{{0, 0, 0}, {0, 0, 10}}, PathEnum::Path_Line, true, 1.f, 2.f});
    Start();
    w.RunFor(1.f + w.step());
    EXPECT_NEAR(Pos().z, 5.f, 0.2f);
    w.RunFor(1.1f);
    ExpectNear(Pos(), Vector3(0, 0, 10));
    EXPECT_EQ(ends, 1);

    SplineFollower::points.clear();
    Build({{{0, 0, 0}}, PathEnum::Path_Line, true, 1.f, 2.f});
    Start();
    EXPECT_TRUE(w.log().Contains("Invalid number of points")) << w.log().Dump();
    w.RunFor(0.5f);
    ExpectNear(Pos(), Vector3(0, 0, 0));
}

TEST_F(SplineFollower, ClosedPathLoopsThroughItsStartWithoutEnding) {
    Build({kFour, PathEnum::Path_Curve, true, 1.f, 4.f, true, eWrapMode::LOOP});
    Start();
    // Lead-in, P0..P3, the closing copy of P0, lead-out.
    ASSERT_EQ(interp->mNodes.size(), 7u);
    ExpectNear(interp->mNodes[5].Point, kFour[0], 1e-6f);
    EXPECT_FLOAT_EQ(interp->mNodes[5].Time, 4.f);
    w.RunFor(4.f + 0.5f);
    EXPECT_EQ(ends, 0);
    EXPECT_LT(interp->mCurrentIdx, 3);
}

TEST_F(SplineFollower, PointItemsFireBetweenTheEndsOnly) {
    struct Case {
        bool closed;
        std::vector<size_t> fired; // node indexes whose items fire
    };
    for (const Case& c : {Case{false, {1, 2}}, Case{true, {1, 2, 3}}}) {
        SCOPED_TRACE(c.closed ? "closed" : "open");
        nodes.clear();
        points.clear();
        ends = 0;
        Build({kFour, PathEnum::Path_Line, true, 1.f, 4.f, c.closed});
        std::vector<PathPointItem*> items;
        for (size_t i = 0; i < 4; ++i) {
            items.push_back(Item(i));
            items.back()->BeChangeAni = true;
        }
        Start();
        w.RunFor(4.5f);
        EXPECT_EQ(ends, 1);
        std::vector<PathPointItem*> want;
        for (size_t i : c.fired)
            want.push_back(items[i]);
        EXPECT_EQ(points, want);
    }
}

TEST_F(SplineFollower, WaitsSpeedChangesAndAcceleration) {
    Build({{{0, 0, 0}, {0, 0, 1}, {0, 0, 2}, {0, 0, 20}}, PathEnum::Path_Line, false, 30.f});
    PathPointItem* wait = Item(1);
    wait->stopTimeT = StopTimeType::Stop_Time;
    wait->StopTime = 0.5f;
    PathPointItem* faster = Item(2);
    faster->BeChangeSpeed = true;
    faster->Speed = 6.f;
    faster->BeASpeed = true;
    faster->ASpeed = 60.f;
    faster->ASpeedTime = 0.1f;
    Start();
    w.Step(3); // onto node 1, where the wait starts
    ExpectNear(Pos(), Vector3(0, 0, 1));
    w.RunFor(0.45f);
    ExpectNear(Pos(), Vector3(0, 0, 1)); // still waiting
    ASSERT_TRUE(w.RunUntil([&] { return interp->mCurrentIdx == 3; }, 120));
    // From node 2 on: speed 6, raised by 60 a second for 0.1 s, including the frame in which the time runs out.
    w.RunFor(0.3f);
    EXPECT_FLOAT_EQ(interp->ASpeedTime, 0.f);
    // Six or seven frames of 1/60 s, as the float countdown falls.
    EXPECT_GE(interp->Speed, 12.f - 1e-3f);
    EXPECT_LE(interp->Speed, 13.f + 1e-3f);
    const float z = Pos().z;
    w.Step();
    EXPECT_NEAR(Pos().z - z, interp->Speed * w.step(), 1e-3f);
}

TEST_F(SplineFollower, StopForGoodAndAnimationWait) {
    // A wait of -1 freezes the mover until the path is started again.
    Build({kFour, PathEnum::Path_Line, true, 1.f, 3.f});
    PathPointItem* freeze = Item(1);
    freeze->stopTimeT = StopTimeType::Stop_Time;
    freeze->StopTime = -1.f;
    Start();
    w.RunFor(3.f);
    ExpectNear(Pos(), kFour[1], 0.1f);
    EXPECT_EQ(interp->StopTime, -1.f);
    EXPECT_EQ(ends, 0);
    freeze->stopTimeT = StopTimeType::Stop_None;
    con->SetStartPathMove();
    con->SetOnEndCallback([this] { ++ends; });
    w.RunFor(3.5f);
    EXPECT_EQ(ends, 1);

    // An animation wait shorter than one play waits for one full play and leaves 1 in the item.
    nodes.clear();
    Build({kFour, PathEnum::Path_Line, true, 1.f, 3.f});
    PathPointItem* ani = Item(1);
    ani->stopTimeT = StopTimeType::Stop_AniTime;
    ani->animaTime = 0.5f;
    Start();
    w.RunFor(1.2f);
    EXPECT_FLOAT_EQ(ani->animaTime, 1.f);
    EXPECT_TRUE(interp->BeStopOnAniTime || interp->StopOnAniTime == 1.f);
}

TEST_F(SplineFollower, PauseFromOutsideHoldsTheMover) {
    Build({kFour, PathEnum::Path_Curve, false, 6.f});
    Start();
    w.Step(10);
    con->SetStop(true);
    const Vector3 held = Pos();
    w.Step(30);
    ExpectNear(Pos(), held, 1e-6f);
    con->SetStop(false);
    w.Step(2);
    EXPECT_GT(Vector3::Distance(Pos(), held), 0.1f);
}

// Ease with the (0, 1) every set-up node gets: identity on [0, 1); at 1 and beyond it divided 0 by 0.
TEST(MathUtilsEase, StaysFiniteAndClampedAtAndPastTheSegmentEnd) {
    for (float t : {0.f, 0.1f, 0.5f, 0.999f})
        EXPECT_NEAR(MathUtils::Ease(t, 0.f, 1.f), t, 1e-6f) << t;
    for (float t : {1.f, 1.5f, 40.f})
        EXPECT_FLOAT_EQ(MathUtils::Ease(t, 0.f, 1.f), 1.f) << t;
    EXPECT_FLOAT_EQ(MathUtils::Ease(-0.5f, 0.f, 1.f), 0.f);
    EXPECT_FLOAT_EQ(MathUtils::Ease(std::nanf(""), 0.f, 1.f), 0.f);
    // A real ease-in and ease-out: continuous, increasing and ending at 1.
    float last = -1.f;
    for (int i = 0; i <= 100; ++i) {
        const float v = MathUtils::Ease(i / 100.f, 0.2f, 0.8f);
        EXPECT_GE(v, last);
        last = v;
    }
    EXPECT_NEAR(last, 1.f, 1e-5f);
}

TEST_F(SplineFollower, LongFramesAndZeroLengthSegmentsKeepTheMoverFinite) {
    // Two nodes at the same time (a zero duration) and frames longer than a segment.
    Build({{{0, 0, 0}, {0, 1, 1}, {0, 1, 1}, {0, 0, 4}}, PathEnum::Path_Curve, true, 1.f, 0.f});
    Start();
    for (int i = 0; i < 6; ++i) {
        w.Step();
        const Vector3 p = Pos();
        ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z)) << "frame " << i;
    }
    ExpectNear(Pos(), Vector3(0, 0, 4));

    TestWorld big({.step = 0.25f});
    big.Create("ToolUpdate")->AddComponent<ToolUpdate>();
    GameObject* root = big.Create("Path");
    root->SetActive(false);
    GameObject* mover = big.Create("Mover", &root->transform());
    GameObject* nodeRoot = big.Create("SplineRoot", &root->transform());
    for (int i = 0; i < 4; ++i)
        big.Create("N", &nodeRoot->transform())->transform().SetPosition(Vector3(0, 0, 2.f * i));
    auto* in = mover->AddComponent<PathInterpolator>();
    auto* c = mover->AddComponent<PathController>();
    c->SplineRoot = &nodeRoot->transform();
    c->BeMoveTime = true;
    c->Duration = 0.3f; // 0.1 s a segment, against frames of 0.25 s
    c->AutoClose = false;
    root->SetActive(true);
    c->SetStartPathMove();
    for (int i = 0; i < 4; ++i) {
        big.Step();
        const Vector3 p = mover->transform().position();
        ASSERT_TRUE(std::isfinite(p.z)) << "frame " << i;
        // At most one node is passed per frame; the overrun fraction is held at the end of the new segment.
        EXPECT_NEAR(p.z, std::min(2.f * (i + 2), 6.f), 1e-4f) << "frame " << i;
    }
    EXPECT_EQ(in->curPathState, PathState::ST_Stop);
}

} // namespace
