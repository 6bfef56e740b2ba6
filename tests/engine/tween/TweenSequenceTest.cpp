/*
 * Plays tween sequences frame by frame and checks where values, callbacks and completion fall on
 * the timeline. Most tests share the timeline from Build or make a small one, step the TestWorld
 * at 60 frames a second, and read the transform or captured variables. Step counts are thus times:
 * 30 steps are half a second. Looping, killing, destroyed targets and refused additions are
 * covered as well.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace eng;

namespace {

class TweenSequenceTest : public ::testing::Test {
protected:
    // x: 0 -> 1 over a second while the scale doubles in the first half; a half-second pause; a callback;
    // then x -> 3 over a second, starting from wherever x is when the playhead gets there.
    SequenceHandle Build(Transform& t) {
        // The resulting timeline is: move over [0, 1], scale over [0, 0.5], callback at 1.5,
        // second move over [1.5, 2.5]. Join starts with the tween before it and so adds no length
        // here.
        return Tweens::Sequence()
            .Append(Tweens::MoveX(t, 1.f, 1.f).SetEase(Ease::Linear))
            .Join(Tweens::ScaleX(t, 2.f, 0.5f).SetEase(Ease::Linear))
            .AppendInterval(0.5f)
            .AppendCallback([this] { ++calls; })
            .Append(Tweens::MoveX(t, 3.f, 1.f).SetEase(Ease::Linear));
    }
    float X() const { return t->position().x; }

    TestWorld w; // 60 frames a second
    // Has to be declared after w, because members are initialised in declaration order and this
    // one creates its object in that world.
    Transform* t = &w.Create("a")->transform();
    int calls = 0;
};

} // namespace

TEST_F(TweenSequenceTest, PlaysItsTimelineInOrder) {
    int completes = 0;
    SequenceHandle s = Build(*t);
    s.OnComplete([&] { ++completes; });
    EXPECT_FLOAT_EQ(s.Duration(), 2.5f);
    w.Step(30);
    EXPECT_NEAR(X(), 0.5f, 1e-4f);
    EXPECT_EQ(t->localScale().x, 2.f);
    w.Step(30);
    EXPECT_EQ(X(), 1.f);
    // The playhead is at 1.0 s and the callback waits at 1.5 s, behind the pause.
    EXPECT_EQ(calls, 0);
    w.Step(30);
    EXPECT_EQ(calls, 1);
    EXPECT_NEAR(X(), 1.f, 1e-4f); // the second move has just begun
    w.Step(30);
    EXPECT_NEAR(X(), 2.f, 1e-4f);
    EXPECT_EQ(completes, 0);
    // Frame 150 is 2.5 s, the end: the final value, OnComplete and the release of the sequence all
    // happen within this step.
    w.Step(30);
    EXPECT_EQ(X(), 3.f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(s.IsActive());
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenSequenceTest, RestartLoopsReplayFromTheStartValues) {
    int completes = 0;
    SequenceHandle s = Build(*t);
    s.SetLoops(2).OnComplete([&] { ++completes; });
    // One frame short of the end. The second move covers 2 units in a second, so x is still 2/60
    // below 3.
    w.Step(149);
    EXPECT_NEAR(X(), 3.f - 2.f / 60.f, 1e-4f);
    w.Step(); // the second loop has begun, back at the start
    EXPECT_NEAR(X(), 0.f, 1e-4f);
    EXPECT_NEAR(t->localScale().x, 1.f, 1e-4f);
    w.Step(30);
    EXPECT_NEAR(X(), 0.5f, 1e-4f);
    EXPECT_NEAR(t->localScale().x, 2.f, 1e-4f);
    EXPECT_EQ(calls, 1);
    // 150 + 30 + 119 = 299 frames, one short of both loops. The callback has run once per loop,
    // but OnComplete waits for the last loop to end.
    w.Step(119);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(completes, 0);
    w.Step();
    EXPECT_EQ(X(), 3.f);
    EXPECT_EQ(completes, 1);
}

TEST_F(TweenSequenceTest, YoyoLoopsPlayTheTimelineBackwards) {
    SequenceHandle s = Build(*t);
    s.SetLoops(2, LoopType::Yoyo);
    w.Step(150);
    EXPECT_NEAR(X(), 3.f, 1e-4f);
    w.Step(60); // back to 1.5 on the timeline: the pause after the first move
    EXPECT_EQ(X(), 1.f);
    // 270 frames are 4.5 s, so the way back has 0.5 s left and x is halfway through the first
    // move.
    w.Step(60);
    EXPECT_NEAR(X(), 0.5f, 1e-4f);
    w.Step(30);
    EXPECT_EQ(X(), 0.f);
    EXPECT_EQ(t->localScale().x, 1.f);
    EXPECT_FALSE(s.IsActive());
    EXPECT_EQ(calls, 1); // callbacks run going forward only
}

TEST_F(TweenSequenceTest, InsertPrependAndDelaysPlaceTweensOnTheTimeline) {
    float a = 0.f, b = 0.f;
    std::vector<std::string> order;
    // The tween keeps a reference to the caller's float, so that float must outlive the sequence's
    // playback.
    auto value = [](float& v) {
        return Tweens::To([&v] { return v; }, [&v](float x) { v = x; }, 1.f, 0.5f).SetEase(Ease::Linear);
    };
    // The order of calls matters: PrependInterval shifts what is already placed by 0.5 s,
    // including the callback at 0, while the callback appended afterwards goes to the new end at
    // 1.5.
    SequenceHandle s = Tweens::Sequence()
                           .Append(value(a).SetDelay(0.5f)) // [0.5, 1]
                           .Insert(0.25f, value(b))         // [0.25, 0.75]
                           .InsertCallback(0.f, [&] { order.push_back("zero"); })
                           .PrependInterval(0.5f)
                           .AppendCallback([&] { order.push_back("end"); });
    EXPECT_FLOAT_EQ(s.Duration(), 1.5f);
    // After the prepended pause: the callback at 0.5, b over [0.75, 1.25], a over [1, 1.5].
    w.Step(15);
    EXPECT_EQ(order, std::vector<std::string>{});
    w.Step(30);
    EXPECT_EQ(order, std::vector<std::string>{"zero"});
    EXPECT_NEAR(b, 0.f, 1e-4f);
    // At 1.0 s b has run 0.25 of its 0.5 s, while a is just leaving its delay.
    w.Step(15);
    EXPECT_NEAR(b, 0.5f, 1e-4f);
    EXPECT_NEAR(a, 0.f, 1e-4f);
    w.Step(30);
    EXPECT_EQ(b, 1.f);
    EXPECT_EQ(a, 1.f);
    EXPECT_EQ(order, (std::vector<std::string>{"zero", "end"}));
}

TEST_F(TweenSequenceTest, KillByTargetFindsTheSequenceThroughItsTweens) {
    GameObject* other = w.Create("other");
    SequenceHandle s = Build(*t);
    TweenHandle elsewhere = Tweens::MoveY(other->transform(), 1.f, 1.f);
    w.Step(10);
    EXPECT_TRUE(Tweens::IsTweening(&t->gameObject()));
    // The sequence counts once, although three of its tweens target this object.
    EXPECT_EQ(Tweens::Kill(&t->gameObject()), 1);
    EXPECT_FALSE(s.IsActive());
    EXPECT_TRUE(elsewhere.IsActive());
    // A plain kill leaves x where it was, and later frames must not move it.
    const float x = X();
    w.Step(60);
    EXPECT_EQ(X(), x);
}

TEST_F(TweenSequenceTest, KillWithCompleteRunsTheRestOfTheTimeline) {
    int completes = 0;
    SequenceHandle s = Build(*t);
    s.OnComplete([&] { ++completes; });
    w.Step(10);
    // Completion happens inside the call, with no further step: both moves reach their ends, and
    // the skipped callback and OnComplete each run once.
    s.Kill(true);
    EXPECT_EQ(X(), 3.f);
    EXPECT_EQ(t->localScale().x, 2.f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(completes, 1);
}

TEST_F(TweenSequenceTest, ADestroyedChildTargetDropsOnlyThatChild) {
    GameObject* doomed = w.Create("doomed");
    float v = 0.f;
    SequenceHandle s = Tweens::Sequence()
                           .Append(Tweens::MoveX(doomed->transform(), 5.f, 1.f))
                           .Join(Tweens::To([&] { return v; }, [&](float x) { v = x; }, 1.f, 1.f));
    w.Step(10);
    // The destroyed object's tween is dropped at frame 10; the joined one still runs its full
    // second, and the sequence then ends normally.
    Object::Destroy(doomed);
    w.Step(60);
    EXPECT_EQ(v, 1.f);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenSequenceTest, ACallbackMayKillTheSequenceMidway) {
    // Declared before it is assigned so that the callback can capture it by reference; the
    // callback first runs while stepping, when the handle is already set.
    SequenceHandle s;
    s = Tweens::Sequence()
            .Append(Tweens::MoveX(*t, 1.f, 0.5f))
            .AppendCallback([&] { s.Kill(); })
            .Append(Tweens::MoveX(*t, 3.f, 0.5f));
    // Twice the full length of 1 s, so x staying at 1 shows that the second move never ran.
    w.RunFor(2.f);
    EXPECT_EQ(X(), 1.f);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenSequenceTest, RefusesWhatItCannotPlayAndIgnoresControlsOnItsTweens) {
    TweenHandle started = Tweens::MoveY(*t, 1.f, 1.f);
    w.Step();
    TweenHandle child = Tweens::MoveX(*t, 1.f, 1.f);
    SequenceHandle s = Tweens::Sequence();
    // Three of these are refused: a tween already playing, a child added a second time, and the
    // sequence itself. The duration therefore counts child alone.
    s.Append(started).Append(child).Append(child).Append(s);
    EXPECT_EQ(w.log().Count(LogLevel::Warning, "refused"), 3);
    EXPECT_FLOAT_EQ(s.Duration(), 1.f);
    // Once inside a sequence a tween is driven by it, so Kill and Pause on the child change
    // nothing and log one warning each.
    child.Kill();
    child.Pause();
    EXPECT_EQ(w.log().Count(LogLevel::Warning, "inside a sequence"), 2);
    EXPECT_TRUE(child.IsActive());
    // This step starts playback, after which the timeline is fixed and Append just warns.
    w.Step();
    s.Append(Tweens::MoveZ(*t, 1.f, 1.f));
    EXPECT_EQ(w.log().Count(LogLevel::Warning, "after the sequence started"), 1);
    w.RunFor(1.f);
    EXPECT_EQ(X(), 1.f);
    EXPECT_FALSE(child.IsActive());
}
