/*
 * Checks the values of AnimationCurve between, at and outside its keys, together with its
 * factories and key editing. Expected numbers are worked out by hand from the cubic Hermite form.
 * That form uses the outgoing tangent of the left key and the incoming tangent of the right one.
 */
#include "engine/math/AnimationCurve.h"
#include "engine/math/Mathf.h"

#include <gtest/gtest.h>

using namespace eng;

// Keyframe takes time, value, incoming and outgoing tangent. The outer tangents 5 and 7 must have
// no effect. At the midpoint 0 + 0.125*2*2 + 0.5*1 - 0.125*2*(-1) = 1.25.
TEST(AnimationCurve, HermiteUsesOutAndInTangentsScaledBySegmentLength) {
    // Segment of length 2 with slope 2 leaving the first key and -1 arriving at the second.
    AnimationCurve c({Keyframe(0.f, 0.f, 5.f, 2.f), Keyframe(2.f, 1.f, -1.f, 7.f)});
    // Midpoint: 0.5*p0 + 0.125*dt*m0 + 0.5*p1 - 0.125*dt*m1.
    EXPECT_FLOAT_EQ(c.Evaluate(1.f), 1.25f);
    EXPECT_FLOAT_EQ(c.Evaluate(0.f), 0.f);
    EXPECT_FLOAT_EQ(c.Evaluate(2.f), 1.f);
    // Small differences at both ends measure the slope, which must match the tangents 2 and -1.
    const float h = 1e-3f;
    EXPECT_NEAR((c.Evaluate(h) - c.Evaluate(0.f)) / h, 2.f, 1e-2f);
    EXPECT_NEAR((c.Evaluate(2.f) - c.Evaluate(2.f - h)) / h, -1.f, 1e-2f);
}

TEST(AnimationCurve, FactoryShapes) {
    // The slope is (20 - 10) / (3 - 1) = 5, as the loop's formula uses.
    AnimationCurve lin = AnimationCurve::Linear(1.f, 10.f, 3.f, 20.f);
    ASSERT_EQ(lin.length(), 2);
    const float ts[] = {1.f, 1.5f, 2.f, 2.6f, 3.f};
    for (float t : ts)
        EXPECT_NEAR(lin.Evaluate(t), 10.f + (t - 1.f) * 5.f, 1e-5f) << "t=" << t;

    AnimationCurve ease = AnimationCurve::EaseInOut(0.f, 0.f, 1.f, 1.f);
    EXPECT_FLOAT_EQ(ease.Evaluate(0.5f), 0.5f);
    EXPECT_FLOAT_EQ(ease.Evaluate(0.25f), 0.15625f); // 3s^2 - 2s^3
    EXPECT_FLOAT_EQ(ease.Evaluate(0.75f), 0.84375f);

    AnimationCurve flat = AnimationCurve::Constant(0.f, 4.f, 3.f);
    EXPECT_FLOAT_EQ(flat.Evaluate(-1.f), 3.f);
    EXPECT_FLOAT_EQ(flat.Evaluate(2.3f), 3.f);
    EXPECT_FLOAT_EQ(flat.Evaluate(9.f), 3.f);

    // Two keys cannot share a time, so equal start and end times leave a single key.
    EXPECT_EQ(AnimationCurve::Linear(2.f, 1.f, 2.f, 5.f).length(), 1);
    // Reversed times still produce a sorted curve.
    AnimationCurve back = AnimationCurve::Linear(3.f, 20.f, 1.f, 10.f);
    EXPECT_FLOAT_EQ(back.keys.front().time, 1.f);
    EXPECT_NEAR(back.Evaluate(2.f), 15.f, 1e-5f);
}

TEST(AnimationCurve, EdgeCasesOfKeyCount) {
    AnimationCurve empty;
    EXPECT_EQ(empty.Evaluate(0.5f), 0.f);
    AnimationCurve one({Keyframe(1.f, 4.f, 3.f, 3.f)});
    EXPECT_EQ(one.Evaluate(-10.f), 4.f);
    EXPECT_EQ(one.Evaluate(1.f), 4.f);
    EXPECT_EQ(one.Evaluate(10.f), 4.f);
    // One key spans no time, so looping has no length to repeat and must still give the key's
    // value.
    one.postWrapMode = WrapMode::Loop;
    EXPECT_EQ(one.Evaluate(10.f), 4.f);
}

TEST(AnimationCurve, WrapModesOutsideTheKeyedRange) {
    // Inside the range the value is the time minus 1. With the default modes, times outside it
    // take the nearest end value.
    AnimationCurve c = AnimationCurve::Linear(1.f, 0.f, 3.f, 2.f);
    EXPECT_FLOAT_EQ(c.Evaluate(0.f), 0.f);
    EXPECT_FLOAT_EQ(c.Evaluate(-50.f), 0.f);
    EXPECT_FLOAT_EQ(c.Evaluate(4.f), 2.f);

    c.preWrapMode = WrapMode::Loop;
    c.postWrapMode = WrapMode::Loop;
    // Loop repeats every 2 units: 3.5 becomes 1.5, 7.25 becomes 1.25, and 0.5 wraps back from the
    // end to 2.5.
    EXPECT_NEAR(c.Evaluate(3.5f), 0.5f, 1e-5f);
    EXPECT_NEAR(c.Evaluate(7.25f), 0.25f, 1e-5f);
    EXPECT_NEAR(c.Evaluate(0.5f), 1.5f, 1e-5f);

    c.preWrapMode = WrapMode::PingPong;
    c.postWrapMode = WrapMode::PingPong;
    // PingPong mirrors at the ends: 3.5 reads as 2.5, while 5.5 has turned twice and reads as 1.5,
    // as does 0.5.
    EXPECT_NEAR(c.Evaluate(3.5f), 1.5f, 1e-5f);
    EXPECT_NEAR(c.Evaluate(5.5f), 0.5f, 1e-5f);
    EXPECT_NEAR(c.Evaluate(0.5f), 0.5f, 1e-5f);

    // Clamp on one side only.
    c.preWrapMode = WrapMode::Clamp;
    EXPECT_FLOAT_EQ(c.Evaluate(0.5f), 0.f);
    EXPECT_NEAR(c.Evaluate(3.5f), 1.5f, 1e-5f);
}

TEST(AnimationCurve, AddKeyKeepsOrderAndRejectsDuplicateTimes) {
    AnimationCurve c;
    // AddKey returns the index where the key landed, or -1 when its time is taken; the old value
    // then stays.
    EXPECT_EQ(c.AddKey(2.f, 20.f), 0);
    EXPECT_EQ(c.AddKey(0.f, 0.f), 0);
    EXPECT_EQ(c.AddKey(1.f, 5.f), 1);
    EXPECT_EQ(c.AddKey(3.f, 30.f), 3);
    EXPECT_EQ(c.AddKey(1.f, 99.f), -1);
    ASSERT_EQ(c.length(), 4);
    for (int i = 0; i < c.length(); ++i)
        EXPECT_EQ(c[i].time, static_cast<float>(i));
    EXPECT_FLOAT_EQ(c.Evaluate(1.f), 5.f);

    // Removes the key at time 1. The two indexes after it are out of range and are ignored.
    c.RemoveKey(1);
    c.RemoveKey(17);
    c.RemoveKey(-1);
    ASSERT_EQ(c.length(), 3);
    // The keys left are 0 at time 0 and 20 at time 2, both with flat tangents, so 0.5 is a quarter
    // of the way: 20 * 0.15625 = 3.125.
    EXPECT_FLOAT_EQ(c.Evaluate(0.5f), 20.f * Mathf::SmoothStep(0.f, 1.f, 0.25f));

    // Writing to keys directly skips AddKey's ordering, so SortKeys has to follow before the curve
    // is read.
    c.keys.push_back(Keyframe(-1.f, 7.f));
    c.SortKeys();
    EXPECT_FLOAT_EQ(c.Evaluate(-5.f), 7.f);
}

TEST(AnimationCurve, InfiniteTangentHoldsTheValue) {
    // The value holds right up to the next key and jumps exactly at its time, without infinity
    // entering the Hermite sum.
    AnimationCurve step({Keyframe(0.f, 1.f, 0.f, Mathf::Infinity), Keyframe(1.f, 5.f, Mathf::Infinity, 0.f)});
    EXPECT_EQ(step.Evaluate(0.5f), 1.f);
    EXPECT_EQ(step.Evaluate(0.999f), 1.f);
    EXPECT_EQ(step.Evaluate(1.f), 5.f);
}
