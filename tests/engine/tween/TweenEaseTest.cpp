/*
 * Checks the easing functions against a table of known values, then checks that tweens apply them.
 * The first test calls Easing directly, at both ends, at three inner points and outside the range.
 * The second runs tweens in a TestWorld and reads the variables their setters write, covering the
 * default ease, a chosen ease and a custom curve.
 */
#include "engine/core/EnumTable.h"
#include "engine/math/AnimationCurve.h"
#include "engine/tween/Easing.h"
#include "engine/tween/Tweens.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace eng;

namespace {

// Expected output at progress 0.25, 0.5 and 0.75. Values may leave the range 0 to 1, as the Back
// and Elastic curves overshoot.
struct EaseCase {
    Ease ease;
    float quarter, half, threeQuarters;
};

// Reference values from the textbook closed forms of each curve.
const std::vector<EaseCase> kEases = {
    {Ease::Linear, 0.25f, 0.5f, 0.75f},
    {Ease::InSine, 0.07612047f, 0.2928932f, 0.6173166f},
    {Ease::OutSine, 0.3826834f, 0.7071068f, 0.9238795f},
    {Ease::InOutSine, 0.1464466f, 0.5f, 0.8535534f},
    {Ease::InQuad, 0.0625f, 0.25f, 0.5625f},
    {Ease::OutQuad, 0.4375f, 0.75f, 0.9375f},
    {Ease::InOutQuad, 0.125f, 0.5f, 0.875f},
    {Ease::InCubic, 0.015625f, 0.125f, 0.421875f},
    {Ease::OutCubic, 0.578125f, 0.875f, 0.984375f},
    {Ease::InOutCubic, 0.0625f, 0.5f, 0.9375f},
    {Ease::InQuart, 0.00390625f, 0.0625f, 0.3164062f},
    {Ease::OutQuart, 0.6835938f, 0.9375f, 0.9960938f},
    {Ease::InOutQuart, 0.03125f, 0.5f, 0.96875f},
    {Ease::InQuint, 0.0009765625f, 0.03125f, 0.2373047f},
    {Ease::OutQuint, 0.7626953f, 0.96875f, 0.9990234f},
    {Ease::InOutQuint, 0.015625f, 0.5f, 0.984375f},
    {Ease::InExpo, 0.005524272f, 0.03125f, 0.1767767f},
    {Ease::OutExpo, 0.8232233f, 0.96875f, 0.9944757f},
    {Ease::InOutExpo, 0.015625f, 0.5f, 0.984375f},
    {Ease::InCirc, 0.03175416f, 0.1339746f, 0.3385622f},
    {Ease::OutCirc, 0.6614378f, 0.8660254f, 0.9682458f},
    {Ease::InOutCirc, 0.0669873f, 0.5f, 0.9330127f},
    {Ease::InBack, -0.06413656f, -0.0876975f, 0.1825903f},
    {Ease::OutBack, 0.8174097f, 1.087697f, 1.064137f},
    {Ease::InOutBack, -0.09968184f, 0.5f, 1.099682f},
    {Ease::InElastic, -0.005524272f, -0.015625f, 0.08838835f},
    {Ease::OutElastic, 0.9116117f, 1.015625f, 1.005524f},
    {Ease::InOutElastic, 0.01196944f, 0.5f, 0.9880306f},
    {Ease::InBounce, 0.02734375f, 0.234375f, 0.5273438f},
    {Ease::OutBounce, 0.4726562f, 0.765625f, 0.9726562f},
    {Ease::InOutBounce, 0.1171875f, 0.5f, 0.8828125f},
};

} // namespace

TEST(TweenEaseTest, EveryEaseStartsAtZeroEndsAtOneAndFollowsItsCurve) {
    // Relies on enum values running from zero with InOutBounce last; an ease added after it would
    // escape this count.
    ASSERT_EQ(kEases.size(), static_cast<size_t>(Ease::InOutBounce) + 1) << "an ease is missing from the table";
    for (const EaseCase& c : kEases) {
        SCOPED_TRACE(Easing::Name(c.ease));
        // The ends are compared exactly, since a finished tween has to land on its target; the
        // inner points allow for float rounding.
        EXPECT_EQ(Easing::Evaluate(c.ease, 0.f), 0.f);
        EXPECT_EQ(Easing::Evaluate(c.ease, 1.f), 1.f);
        EXPECT_NEAR(Easing::Evaluate(c.ease, 0.25f), c.quarter, 2e-6f);
        EXPECT_NEAR(Easing::Evaluate(c.ease, 0.5f), c.half, 2e-6f);
        EXPECT_NEAR(Easing::Evaluate(c.ease, 0.75f), c.threeQuarters, 2e-6f);
        // Out of range and NaN progress clamp to the ends.
        EXPECT_EQ(Easing::Evaluate(c.ease, -0.5f), 0.f);
        EXPECT_EQ(Easing::Evaluate(c.ease, 1.5f), 1.f);
        // NaN fails every ordered comparison, so a plain clamp could let it through; it must count
        // as the start.
        EXPECT_EQ(Easing::Evaluate(c.ease, std::nanf("")), 0.f);
    }
}

TEST(TweenEaseTest, ATweenUsesOutQuadByDefaultAndTheEaseOrCurveItIsGiven) {
    TestWorld w;
    float byDefault = 0.f, cubic = 0.f, curved = 0.f;
    // The lambdas hold references to these locals, which therefore have to live as long as the
    // tweens are stepped.
    Tweens::To([&] { return byDefault; }, [&](float v) { byDefault = v; }, 1.f, 1.f);
    Tweens::To([&] { return cubic; }, [&](float v) { cubic = v; }, 1.f, 1.f).SetEase(Ease::InCubic);
    // A curve that only reaches half way: the tween follows it, past where the ease would end.
    Tweens::To([&] { return curved; }, [&](float v) { curved = v; }, 4.f, 1.f)
        .SetEase(AnimationCurve::Linear(0.f, 0.f, 1.f, 0.5f));
    // Half of the one-second tweens: OutQuad gives 1 - 0.5 * 0.5 = 0.75, InCubic 0.5 cubed =
    // 0.125, and the curve 0.25, which times the target 4 is 1.
    w.Step(30);
    EXPECT_NEAR(byDefault, 0.75f, 1e-5f);
    EXPECT_NEAR(cubic, 0.125f, 1e-5f);
    EXPECT_NEAR(curved, 1.f, 1e-5f);
    w.Step(30);
    EXPECT_EQ(byDefault, 1.f);
    EXPECT_EQ(cubic, 1.f);
    // The curve ends at 0.5, so the value finishes at 4 * 0.5 = 2; completion must not force it to
    // the target.
    EXPECT_NEAR(curved, 2.f, 1e-5f);
    // Content may name eases.
    EXPECT_EQ(EnumTable<Ease>::Parse("InOutBounce"), static_cast<int>(Ease::InOutBounce));
}
