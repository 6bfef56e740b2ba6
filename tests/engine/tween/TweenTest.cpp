/*
 * Checks tweens by stepping a simulated world a known number of frames and then comparing the
 * animated value, the state of the handle and the tally of callbacks. At 60 frames a second a
 * duration of 1 is 60 steps, so several tests stop one frame short, where the tween must still be
 * active, and then take the last step. Landing values are compared exactly, values on the way with
 * a small tolerance. The later tests turn to targets, kills from inside callbacks, rotation and
 * bad arguments, and the last one does without the fixture because it needs the engine to be gone.
 */
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "tests/support/TestWorld.h"

#include "engine/core/TypeBuilder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace eng;

namespace {

// Stands in for a UI or render component with a colour.
class Tint : public Behaviour {
public:
    Color color = Color::white();
};

class TweenTest : public ::testing::Test {
protected:
    void SetUp() override { TypeRegistry::Register<Tint>("TweenTestTint"); }

    Transform& Obj(const std::string& name) { return w.Create(name)->transform(); }
    // A linear tween of a plain float.
    static TweenHandle Value(float& v, float to, float duration) {
        // Both lambdas hold a reference to v and no target is named, so nothing stops the tween
        // when v goes out of scope. The float has to outlive every frame stepped while the tween
        // is active. Linear easing keeps the expected values simple: a quarter of the time is a
        // quarter of the way.
        return Tweens::To([&v] { return v; }, [&v](float x) { v = x; }, to, duration).SetEase(Ease::Linear);
    }

    TestWorld w; // 60 frames a second
};

// Tallies the callbacks of the tweens it watches. The lambdas capture this, so a Counts must stay
// where it is, uncopied, for as long as a watched tween can call back. One object may watch
// several tweens, and then the numbers are sums over them.
struct Counts {
    int start = 0, update = 0, step = 0, complete = 0, kill = 0;
    TweenHandle Watch(TweenHandle h) {
        return h.OnStart([this] { ++start; })
            .OnUpdate([this] { ++update; })
            .OnStepComplete([this] { ++step; })
            .OnComplete([this] { ++complete; })
            .OnKill([this] { ++kill; });
    }
};

} // namespace

TEST_F(TweenTest, LandsExactlyOnItsEndValueAtItsDurationAndCallsBackOnce) {
    Transform& t = Obj("a");
    t.SetPosition({0.1f, 0.2f, 0.3f});
    const Vector3 to(1.3f, -2.7f, 0.1f);
    Counts c;
    // An elastic ease swings around its path near both ends, which makes it a hard case for
    // landing. The end must be hit exactly, and computing start + (to - start) in floats need not
    // give back to, for example with 0.1 and 1.3.
    TweenHandle h = c.Watch(Tweens::Move(t, to, 1.f).SetEase(Ease::InOutElastic));
    w.Step(59);
    EXPECT_TRUE(h.IsActive());
    EXPECT_EQ(c.complete, 0);
    // One frame before the end the ease has not settled on the target yet, so the exact match
    // below comes from the final frame.
    EXPECT_NE(t.position().x, to.x);
    w.Step();
    EXPECT_EQ(t.position().x, to.x);
    EXPECT_EQ(t.position().y, to.y);
    EXPECT_EQ(t.position().z, to.z);
    EXPECT_EQ(c.start, 1);
    // The frame that completes the tween also counts as an update: 60 frames give 60 updates, not
    // 59.
    EXPECT_EQ(c.update, 60);
    EXPECT_EQ(c.step, 1);
    EXPECT_EQ(c.complete, 1);
    // Finishing normally also fires the kill callback, so OnKill serves as the one place that
    // hears of both endings.
    EXPECT_EQ(c.kill, 1);
    EXPECT_FALSE(h.IsActive());
    EXPECT_FALSE(h.IsPlaying());
    EXPECT_FALSE(h);
    // A finished tween lets go of its target and ignores its handle.
    t.SetPosition(Vector3::zero());
    // The handle outlives its tween. Calls on it must do nothing, or the position set above would
    // be moved again and complete would go to 2.
    h.Restart();
    h.Complete();
    w.Step(30);
    EXPECT_EQ(t.position(), Vector3::zero());
    EXPECT_EQ(c.complete, 1);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, StartValueIsTakenWhenTheDelayHasPassed) {
    float v = 0.f;
    Counts c;
    TweenHandle h = c.Watch(Value(v, 10.f, 1.f).SetDelay(0.5f));
    // The delay lasts 30 frames, so this is halfway through it: the setter has not changed v and
    // OnStart has not fired, yet the handle already reads as playing.
    w.Step(15);
    EXPECT_EQ(v, 0.f);
    EXPECT_EQ(c.start, 0);
    EXPECT_TRUE(h.IsPlaying());
    v = 4.f; // moved by something else during the delay
    // Frame 30 ends the delay, and only now is the getter's value taken as the start. From 4 to 10
    // the halfway point is 7; a start value read at creation would give 5 instead.
    w.Step(15);
    EXPECT_EQ(c.start, 1);
    EXPECT_NEAR(v, 4.f, 1e-4f);
    w.Step(30);
    EXPECT_NEAR(v, 7.f, 1e-4f);
    // Delay and duration add up to 90 frames, and this stops at frame 89.
    w.Step(29);
    EXPECT_EQ(c.complete, 0);
    w.Step();
    EXPECT_EQ(v, 10.f);
    EXPECT_EQ(c.complete, 1);
}

TEST_F(TweenTest, LoopsRestartRunBackAndForthOrCarryOn) {
    struct Sample {
        int frame;
        float value;
    };
    struct Case {
        const char* name;
        LoopType type;
        int loops;
        std::vector<Sample> samples; // cumulative frames; 60 a loop
        // An even yoyo finishes where it began, at 1. Incremental adds the distance of 2 in each
        // loop, so three loops end at 1 + 3 * 2 = 7.
        float end;
    };
    // A linear tween from 1 to 3.
    const std::vector<Case> cases = {
        {"restart", LoopType::Restart, 3, {{30, 2.f}, {75, 1.5f}, {150, 2.f}}, 3.f},
        {"yoyo odd", LoopType::Yoyo, 3, {{30, 2.f}, {75, 2.5f}, {150, 2.f}}, 3.f},
        {"yoyo even", LoopType::Yoyo, 2, {{30, 2.f}, {75, 2.5f}, {105, 1.5f}}, 1.f},
        {"incremental", LoopType::Incremental, 3, {{30, 2.f}, {75, 3.5f}, {150, 6.f}}, 7.f},
    };
    // Frame 75 tells the loop types apart, being a quarter into the second loop. Restart gives 1 +
    // 0.5 = 1.5, yoyo runs back to 3 - 0.5 = 2.5, and incremental carries on to 3 + 0.5 = 3.5.
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        float v = 1.f;
        Counts c;
        TweenHandle h = c.Watch(Value(v, 3.f, 1.f).SetLoops(k.loops, k.type));
        int frame = 0;
        for (const Sample& s : k.samples) {
            // Sample frames count from the start of the tween, so only the difference from the
            // previous sample is stepped.
            w.Step(s.frame - frame);
            frame = s.frame;
            EXPECT_NEAR(v, s.value, 1e-4f) << "at frame " << s.frame;
        }
        const int last = 60 * k.loops;
        w.Step(last - 1 - frame);
        EXPECT_TRUE(h.IsActive());
        // A loop is counted once it has ended, so during the last loop the count is one less than
        // the number asked for.
        EXPECT_EQ(h.CompletedLoops(), k.loops - 1);
        w.Step();
        EXPECT_EQ(v, k.end);
        // The step callback fires for the final loop too, in the same frame as complete.
        EXPECT_EQ(c.step, k.loops);
        EXPECT_EQ(c.complete, 1);
        EXPECT_FALSE(h.IsActive());
    }
}

TEST_F(TweenTest, AnEndlessLoopNeverCompletes) {
    float v = 0.f;
    Counts c;
    TweenHandle h = c.Watch(Value(v, 1.f, 0.5f).SetLoops(-1, LoopType::Yoyo));
    w.RunFor(10.f);
    EXPECT_TRUE(h.IsPlaying());
    EXPECT_EQ(c.complete, 0);
    // Ten seconds hold 20 loops of half a second. An even number of yoyo loops brings the value
    // back to 0, so the 21st runs towards 1, which decides the value expected after Complete.
    EXPECT_EQ(c.step, 20);
    // Completing it by hand ends the current loop, here a forward one.
    w.Step(10);
    h.Complete();
    EXPECT_EQ(v, 1.f);
    EXPECT_EQ(c.complete, 1);
    EXPECT_FALSE(h.IsActive());
}

TEST_F(TweenTest, UnscaledTweenRunsAtTimeScaleZeroAndAScaledOneWaits) {
    float real = 0.f, game = 0.f;
    // Passing true puts this tween on unscaled time; the other one is left on scaled time.
    TweenHandle r = Value(real, 1.f, 1.f).SetUpdate(true);
    TweenHandle g = Value(game, 1.f, 1.f);
    // The scale is changed after both tweens exist, so they must read it as they run and not when
    // they are made.
    Time::SetTimeScale(0.f);
    w.RunFor(1.f);
    EXPECT_EQ(real, 1.f);
    EXPECT_FALSE(r.IsActive());
    EXPECT_EQ(game, 0.f);
    EXPECT_TRUE(g.IsActive());
    // At scale 2 half a second of real time is a full second of game time, just enough for the
    // waiting tween. It has lost nothing by standing still.
    Time::SetTimeScale(2.f);
    w.RunFor(0.5f);
    EXPECT_EQ(game, 1.f);
    EXPECT_FALSE(g.IsActive());
}

TEST_F(TweenTest, KillStopsInPlaceOrJumpsToTheEndWhenAskedToComplete) {
    float stopped = 0.f, completed = 0.f;
    Counts cs, cc;
    TweenHandle s = cs.Watch(Value(stopped, 10.f, 1.f));
    TweenHandle k = cc.Watch(Value(completed, 10.f, 1.f));
    w.Step(30);
    s.Kill();
    // Asked to complete, the tween writes its end value and fires complete as well as kill. The
    // plain Kill above fires kill alone and leaves the value where it is.
    k.Kill(true);
    // The value is kept so that the check after 60 more frames can be exact: a killed tween must
    // not write even once more.
    const float at = stopped;
    EXPECT_NEAR(at, 5.f, 1e-4f);
    EXPECT_EQ(completed, 10.f);
    w.Step(60);
    EXPECT_EQ(stopped, at);
    EXPECT_EQ(cs.complete, 0);
    EXPECT_EQ(cs.kill, 1);
    EXPECT_EQ(cc.complete, 1);
    EXPECT_EQ(cc.kill, 1);
    EXPECT_FALSE(s.IsActive());
    EXPECT_FALSE(k.IsActive());
}

TEST_F(TweenTest, CompletingBeforeTheDelayEndsStillUsesTheStartValue) {
    Transform& t = Obj("a");
    t.SetPosition({1.f, 5.f, 0.f});
    Counts c;
    // A relative move has no end value until its start is known, and the start is not read before
    // the 3 second delay is over. Completing early must therefore read it first: x is 1, so the
    // end is 1 + 2 = 3.
    TweenHandle h = c.Watch(Tweens::MoveX(t, 2.f, 1.f).SetRelative().SetDelay(3.f));
    w.Step(10);
    h.Kill(true);
    EXPECT_EQ(t.position(), Vector3(3.f, 5.f, 0.f));
    // The start callback still comes although the delay never ran out, so code that prepares
    // something in OnStart can rely on it before OnComplete.
    EXPECT_EQ(c.start, 1);
    EXPECT_EQ(c.complete, 1);
}

TEST_F(TweenTest, KillByTargetStopsEveryTweenOfItAndNoneOfAnother) {
    GameObject* a = w.Create("a");
    GameObject* b = w.Create("b");
    Tint* tint = a->AddComponent<Tint>();
    float av = 0.f, bv = 0.f;
    // These four name their target in different ways: through the transform, the GameObject itself
    // and a component on it. Killing by the GameObject has to find them all.
    TweenHandle onA[] = {
        Tweens::Move(a->transform(), {5.f, 0.f, 0.f}, 1.f),
        Tweens::Rotate(a->transform(), {0.f, 0.f, 90.f}, 1.f),
        Tweens::To([&] { return av; }, [&](float v) { av = v; }, 1.f, 1.f, a),
        Tweens::Color([tint] { return tint->color; }, [tint](Color c) { tint->color = c; }, Color::red(), 1.f, tint),
    };
    TweenHandle onB[] = {
        Tweens::Move(b->transform(), {5.f, 0.f, 0.f}, 1.f),
        Tweens::To([&] { return bv; }, [&](float v) { bv = v; }, 1.f, 1.f, &b->transform()),
    };
    w.Step(10);
    EXPECT_TRUE(Tweens::IsTweening(a));
    // Kill returns how many tweens it stopped, which is why the same call further down gives 0.
    EXPECT_EQ(Tweens::Kill(a), 4);
    for (auto& h : onA)
        EXPECT_FALSE(h.IsActive());
    for (auto& h : onB)
        EXPECT_TRUE(h.IsActive());
    EXPECT_FALSE(Tweens::IsTweening(a));
    EXPECT_TRUE(Tweens::IsTweening(b));
    EXPECT_EQ(Tweens::Kill(a), 0);
    // A null target matches nothing, even while tweens of another object are active.
    EXPECT_EQ(Tweens::Kill(nullptr), 0);
    // With the 10 frames above this makes 60, so the tweens of the second object finish
    // undisturbed.
    w.Step(50);
    EXPECT_EQ(b->transform().position(), Vector3(5.f, 0.f, 0.f));
    EXPECT_EQ(bv, 1.f);
}

TEST_F(TweenTest, KillByTransformLeavesTweensThatOnlyNameTheGameObject) {
    GameObject* a = w.Create("a");
    float v = 0.f;
    TweenHandle move = Tweens::Move(a->transform(), {1.f, 0.f, 0.f}, 1.f);
    TweenHandle value = Tweens::To([&] { return v; }, [&](float x) { v = x; }, 1.f, 1.f, a);
    // The match goes one way: a GameObject covers its components, but a component does not cover
    // tweens that name the GameObject.
    EXPECT_EQ(Tweens::Kill(&a->transform()), 1);
    EXPECT_FALSE(move.IsActive());
    EXPECT_TRUE(value.IsActive());
}

TEST_F(TweenTest, KillAllStopsOrCompletesEverything) {
    float x = 0.f, y = 0.f, z = 0.f;
    Counts c;
    c.Watch(Value(x, 1.f, 1.f));
    c.Watch(Value(y, 1.f, 2.f).SetDelay(1.f));
    // An endless tween has no natural end, yet KillAll(true) must still complete it, at the end of
    // its current loop.
    c.Watch(Value(z, 1.f, 0.5f).SetLoops(-1));
    // After 0.1 seconds one tween is partway, one is still in its delay and one is in its first
    // loop, so completion is tried from three different states.
    w.Step(6);
    EXPECT_EQ(Tweens::KillAll(true), 3);
    EXPECT_EQ(x, 1.f);
    EXPECT_EQ(y, 1.f);
    EXPECT_EQ(z, 1.f);
    EXPECT_EQ(c.complete, 3);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
    Value(x, 2.f, 1.f);
    // Without the argument the tween is only stopped. It has not run a frame yet, so x keeps the 1
    // from before.
    EXPECT_EQ(Tweens::KillAll(), 1);
    w.Step(60);
    EXPECT_EQ(x, 1.f);
}

TEST_F(TweenTest, ADestroyedTargetStopsItsTweensSilently) {
    GameObject* go = w.Create("a");
    Tint* tint = go->AddComponent<Tint>();
    Counts c;
    // The setters hold raw pointers: they must never run once the object is gone.
    TweenHandle colour = c.Watch(Tweens::Color([tint] { return tint->color; }, [tint](Color col) { tint->color = col; },
                                               Color::red(), 1.f, tint));
    TweenHandle fade =
        c.Watch(Tweens::Fade([tint] { return tint->color; }, [tint](Color col) { tint->color = col; }, 0.f, 1.f, tint));
    TweenHandle move = c.Watch(Tweens::Move(go->transform(), {1.f, 1.f, 1.f}, 1.f).SetLoops(-1));
    w.Step(10);
    // Destroy is deferred: the object lives through the next step and its tweens go with it after
    // that.
    Object::Destroy(go);
    w.Step(); // still there this frame
    EXPECT_TRUE(move.IsActive());
    w.Step(60);
    EXPECT_FALSE(colour.IsActive());
    EXPECT_FALSE(fade.IsActive());
    EXPECT_FALSE(move.IsActive());
    // Losing the target is neither a completion nor a kill, so no callback runs that might reach
    // for the dead object. It is an ordinary event as well, hence the empty log.
    EXPECT_EQ(c.complete, 0);
    EXPECT_EQ(c.kill, 0);
    EXPECT_EQ(w.log().Count(LogLevel::Warning), 0);
    EXPECT_EQ(w.log().Count(LogLevel::Error), 0);
}

TEST_F(TweenTest, ATargetDestroyedByATweenCallbackStopsTheRestOfItsTweens) {
    GameObject* go = w.Create("a");
    int updates = 0;
    TweenHandle first = Tweens::MoveX(go->transform(), 5.f, 1.f).OnUpdate([&] {
        // DestroyImmediate removes the object while the tween pass is still going. The tween that
        // made the call and the one after it in the same pass must both notice before they touch
        // the transform again.
        if (++updates == 5) Object::DestroyImmediate(go);
    });
    TweenHandle second = Tweens::Scale(go->transform(), 2.f, 1.f);
    w.Step(20);
    // Fifteen more frames were stepped after the fifth update, so a count of 5 shows that the
    // tween stopped in the frame of its own callback.
    EXPECT_EQ(updates, 5);
    EXPECT_FALSE(first.IsActive());
    EXPECT_FALSE(second.IsActive());
}

TEST_F(TweenTest, AnInactiveTargetKeepsTweening) {
    GameObject* go = w.Create("a");
    // Only destruction ends a tween; switching the object off neither stops nor pauses it.
    go->SetActive(false);
    Tweens::MoveY(go->transform(), 3.f, 0.5f);
    w.RunFor(0.5f);
    EXPECT_EQ(go->transform().position().y, 3.f);
}

TEST_F(TweenTest, OnCompleteMayStartNewTweensAndKillOthers) {
    GameObject* other = w.Create("other");
    float a = 0.f, b = 0.f, next = 0.f;
    // The handles are declared ahead of the callback because it captures them by reference and
    // uses them later, when it runs at frame 30.
    TweenHandle hb, hNext;
    TweenHandle hOther = Tweens::MoveX(other->transform(), 9.f, 1.f);
    Value(a, 1.f, 0.5f).OnComplete([&] {
        hb.Kill();
        Tweens::Kill(other);
        hNext = Value(next, 1.f, 0.5f);
    });
    hb = Value(b, 1.f, 1.f); // after the first in the list: killed before its turn this frame
    w.Step(30);
    // Its last write was in frame 29, so b rests at about 29/60. The value is saved to show that
    // no later frame moves it.
    const float bAt = b;
    EXPECT_EQ(a, 1.f);
    EXPECT_FALSE(hb.IsActive());
    EXPECT_FALSE(hOther.IsActive());
    EXPECT_TRUE(hNext.IsActive());
    EXPECT_EQ(next, 0.f); // a tween made during the pass first moves in the next frame
    w.Step(30);
    EXPECT_EQ(next, 1.f);
    EXPECT_EQ(b, bAt);
}

TEST_F(TweenTest, CallbacksThatKillEverythingOrThemselvesAreSafe) {
    float x = 0.f, y = 0.f, z = 0.f;
    int completes = 0, chained = 0;
    TweenHandle self;
    // The handle is assigned only after the whole chain has returned. The callback can use it
    // because no update runs before the first Step.
    self = Value(x, 1.f, 1.f)
               .OnUpdate([&] { self.Kill(true); }) // completes inside its own update
               .OnComplete([] { Tweens::KillAll(true); });
    // Completed by the KillAll inside the completion of the first tween, so calls nest as update,
    // kill, complete, kill all, complete. The counter must still end at 1 although this tween is
    // in the list of the pass being walked.
    Value(y, 1.f, 1.f).SetLoops(-1).OnComplete([&] {
        ++completes;
        // Made while everything is being completed: left to run.
        Value(z, 1.f, 0.5f).OnComplete([&] { ++chained; });
    });
    w.Step();
    EXPECT_EQ(x, 1.f);
    EXPECT_EQ(y, 1.f);
    EXPECT_EQ(completes, 1);
    // Only the tween made in the nested callback is left. Had KillAll swept it up as well, this
    // would be 0.
    EXPECT_EQ(Tweens::ActiveCount(), 1);
    w.RunFor(0.6f);
    EXPECT_EQ(z, 1.f);
    EXPECT_EQ(chained, 1);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, PausePlayAndRestart) {
    float v = 0.f;
    Counts c;
    TweenHandle h = c.Watch(Value(v, 10.f, 1.f).SetDelay(0.5f));
    // Of these 60 frames 30 go to the delay and 30 to the motion, which gives half of 10.
    w.Step(60);
    EXPECT_NEAR(v, 5.f, 1e-4f);
    h.Pause();
    EXPECT_TRUE(h.IsActive());
    EXPECT_FALSE(h.IsPlaying());
    // A paused tween stays in the list but takes no time, so a whole second passes without moving
    // it.
    w.Step(60);
    EXPECT_NEAR(v, 5.f, 1e-4f);
    h.Restart(); // back at the start value, then through the delay again
    EXPECT_EQ(v, 0.f);
    EXPECT_TRUE(h.IsPlaying());
    w.Step(30);
    EXPECT_NEAR(v, 0.f, 1e-4f);
    w.Step(60);
    EXPECT_EQ(v, 10.f);
    // Restarting does not fire the start callback a second time; one-time preparation in OnStart
    // stays one-time.
    EXPECT_EQ(c.start, 1);
    EXPECT_EQ(c.complete, 1);
}

TEST_F(TweenTest, PositionAxesAndScaleTweensTouchOnlyTheirOwnPart) {
    Transform& parent = Obj("parent");
    parent.SetPosition({10.f, 0.f, 0.f});
    Transform& child = w.Create("child", &parent)->transform();
    child.SetLocalPosition({1.f, 2.f, 3.f});
    Transform& other = Obj("other");
    other.SetLocalScale({1.f, 2.f, 3.f});
    Tweens::MoveLocalY(child, -4.f, 1.f);
    Tweens::MoveZ(parent, 7.f, 1.f);
    Tweens::ScaleX(other, 5.f, 1.f);
    w.RunFor(1.f);
    EXPECT_EQ(child.localPosition(), Vector3(1.f, -4.f, 3.f));
    EXPECT_EQ(parent.position(), Vector3(10.f, 0.f, 7.f));
    EXPECT_EQ(other.localScale(), Vector3(5.f, 2.f, 3.f));
    // Move works in world space. The parent now stands at (10, 0, 7), so reaching the world origin
    // leaves the child at the local position (-10, 0, -7).
    Tweens::Move(child, {0.f, 0.f, 0.f}, 0.5f);
    Tweens::Scale(other, 2.f, 0.5f);
    w.RunFor(0.5f);
    EXPECT_EQ(child.position(), Vector3::zero());
    EXPECT_EQ(child.localPosition(), Vector3(-10.f, 0.f, -7.f));
    EXPECT_EQ(other.localScale(), Vector3(2.f, 2.f, 2.f));
}

TEST_F(TweenTest, AnchoredPositionTweensMoveTheRect) {
    // The cast below relies on the object having a RectTransform, which the last argument asks
    // for.
    GameObject* go = GameObject::Create("panel", nullptr, true);
    auto& rt = static_cast<RectTransform&>(go->transform());
    rt.SetAnchoredPosition({10.f, 20.f});
    Tweens::MoveAnchoredY(rt, -50.f, 0.5f);
    w.RunFor(0.5f);
    EXPECT_EQ(rt.anchoredPosition(), Vector2(10.f, -50.f));
    Tweens::MoveAnchored(rt, {100.f, 0.f}, 0.5f);
    w.Step(15);
    // Halfway through, the default ease is in play, so the test asks only for progress and leaves
    // the exact value open.
    EXPECT_GT(rt.anchoredPosition().x, 10.f);
    w.Step(15);
    EXPECT_EQ(rt.anchoredPosition(), Vector2(100.f, 0.f));
}

TEST_F(TweenTest, RotationModes) {
    struct Case {
        const char* name;
        RotateMode mode;
        Vector3 start, to;
        // Expected rotations after 15 and after 60 frames. The quarter point shows the path taken,
        // which the end alone cannot: 720 degrees ends at the identity, just as no turn at all
        // would.
        Quaternion quarter, end;
    };
    const Quaternion q0 = Quaternion::Euler(0.f, 90.f, 0.f);
    const Quaternion z90 = Quaternion::Euler(0.f, 0.f, 90.f);
    const std::vector<Case> cases = {
        // 270 is reached the short way, through -90.
        {"fast",
         RotateMode::Fast,
         {},
         {0.f, 0.f, 270.f},
         Quaternion::Euler(0.f, 0.f, -22.5f),
         Quaternion::Euler(0.f, 0.f, 270.f)},
        // Two full turns: half a turn at a quarter of the time.
        {"beyond 360",
         RotateMode::FastBeyond360,
         {},
         {0.f, 0.f, 720.f},
         Quaternion::Euler(0.f, 0.f, 180.f),
         Quaternion::identity()},
        {"world add",
         RotateMode::WorldAxisAdd,
         {0.f, 90.f, 0.f},
         {0.f, 0.f, 90.f},
         Quaternion::Euler(0.f, 0.f, 22.5f) * q0,
         z90 * q0},
        {"local add",
         RotateMode::LocalAxisAdd,
         {0.f, 90.f, 0.f},
         {0.f, 0.f, 90.f},
         q0 * Quaternion::Euler(0.f, 0.f, 22.5f),
         q0 * z90},
    };
    // The world and local cases differ only in the order of multiplication. This makes sure the
    // two orders give different rotations here, or those cases could not tell the modes apart.
    ASSERT_NE(z90 * q0, q0 * z90);
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Transform& t = Obj(k.name);
        t.SetEulerAngles(k.start);
        Tweens::Rotate(t, k.to, 1.f, k.mode).SetEase(Ease::Linear);
        w.Step(15);
        EXPECT_EQ(t.rotation(), k.quarter) << t.eulerAngles();
        w.Step(45);
        EXPECT_EQ(t.rotation(), k.end) << t.eulerAngles();
    }
}

TEST_F(TweenTest, LocalRotationAndIncrementalTurns) {
    Transform& parent = Obj("parent");
    parent.SetEulerAngles({0.f, 0.f, 45.f});
    Transform& child = w.Create("child", &parent)->transform();
    // The target is local, so under a parent turned by 45 degrees the child ends at 30 locally and
    // 75 in the world.
    Tweens::RotateLocal(child, {0.f, 0.f, 30.f}, 0.5f);
    // 90 a loop, carried on: a half turn after two loops.
    Transform& spinner = Obj("spinner");
    Tweens::Rotate(spinner, {0.f, 0.f, 90.f}, 0.5f).SetLoops(2, LoopType::Incremental);
    w.RunFor(1.f);
    EXPECT_EQ(child.localRotation(), Quaternion::Euler(0.f, 0.f, 30.f));
    EXPECT_EQ(child.rotation(), Quaternion::Euler(0.f, 0.f, 75.f));
    EXPECT_EQ(spinner.rotation(), Quaternion::Euler(0.f, 0.f, 180.f));
}

TEST_F(TweenTest, RelativeAndFromTweens) {
    Transform& t = Obj("a");
    t.SetPosition({1.f, 1.f, 0.f});
    // The vector is an offset here: (1, 1, 0) + (2, -1, 0) gives (3, 0, 0).
    Tweens::Move(t, {2.f, -1.f, 0.f}, 0.5f).SetRelative();
    Transform& pop = Obj("pop");
    // The value jumps to the From value at once, before any frame.
    Tweens::Scale(pop, 0.f, 0.5f).From().SetDelay(0.5f);
    EXPECT_EQ(pop.localScale(), Vector3::zero());
    // This half second is only the delay of the second tween, so its scale stays at 0 meanwhile.
    // The next half second brings it back to the scale it had before From, which is 1.
    w.RunFor(0.5f);
    EXPECT_EQ(t.position(), Vector3(3.f, 0.f, 0.f));
    EXPECT_EQ(pop.localScale(), Vector3::zero());
    w.RunFor(0.5f);
    EXPECT_EQ(pop.localScale(), Vector3::one());
}

TEST_F(TweenTest, ColourAndFadeTweens) {
    Color c(0.2f, 0.4f, 0.6f, 1.f);
    auto get = [&] { return c; };
    auto set = [&](Color v) { c = v; };
    // The getter and setter carry the whole colour, but only alpha may change. The red, green and
    // blue values have to come through bit for bit.
    TweenHandle fade = Tweens::Fade(get, set, 0.f, 0.5f).SetEase(Ease::Linear);
    w.Step(15);
    EXPECT_NEAR(c.a, 0.5f, 1e-4f);
    EXPECT_EQ(c.r, 0.2f);
    w.Step(15);
    EXPECT_EQ(c, Color(0.2f, 0.4f, 0.6f, 0.f));
    EXPECT_EQ(c.a, 0.f);
    Tweens::Color(get, set, Color(1.f, 0.5f, 0.25f, 0.75f), 0.5f);
    w.RunFor(0.5f);
    EXPECT_EQ(c.r, 1.f);
    EXPECT_EQ(c.g, 0.5f);
    EXPECT_EQ(c.b, 0.25f);
    EXPECT_EQ(c.a, 0.75f);
}

TEST_F(TweenTest, BadArgumentsAreLoggedAndLoseNothing) {
    float v = 0.f;
    // Without a getter there is nothing to start from: an error is logged and the returned handle
    // has no tween.
    TweenHandle none = Tweens::To(
        std::function<float()>{}, [&](float x) { v = x; }, 1.f, 1.f);
    EXPECT_FALSE(none.IsActive());
    EXPECT_EQ(w.log().Count(LogLevel::Error, "getter and a setter"), 1);
    none.SetEase(Ease::InBack).OnComplete([] {}).Kill(); // all harmless
    // A negative length ends at the first frame; a zero loop count plays once.
    Counts c;
    TweenHandle h = c.Watch(Value(v, 2.f, -1.f).SetLoops(0));
    EXPECT_EQ(w.log().Count(LogLevel::Warning, "duration"), 1);
    // One step is enough, and the value must still land on its end, with complete fired, so code
    // waiting for the callback is not left hanging.
    w.Step();
    EXPECT_EQ(v, 2.f);
    EXPECT_EQ(c.complete, 1);
    EXPECT_FALSE(h.IsActive());
}

// Uses TEST and not TEST_F, since the world in the fixture would keep an engine alive for the
// whole test.
TEST(TweenHandleTest, ReadsInactiveWithoutATweenOrOnceItsEngineIsGone) {
    TweenHandle empty;
    EXPECT_FALSE(empty.IsActive());
    TweenHandle h;
    float v = 0.f;
    {
        TestWorld w;
        // Ten seconds long, so the tween is still running when the world is torn down and does not
        // end on its own.
        h = Tweens::To([&] { return v; }, [&](float x) { v = x; }, 1.f, 10.f);
        w.Step();
        EXPECT_TRUE(h.IsActive());
    }
    EXPECT_FALSE(h.IsActive());
    h.Kill(true);
    // The log of the world went away with it, so a capture of its own is needed to see the error
    // below.
    LogCapture log;
    EXPECT_FALSE(Tweens::To([&] { return v; }, [&](float x) { v = x; }, 1.f, 1.f).IsActive());
    EXPECT_EQ(log.Count(LogLevel::Error, "no engine"), 1);
}
