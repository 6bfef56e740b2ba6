/*
 * Checks the scalar helpers, the vector types and colours, with the weight on edge input: halves,
 * NaN, zero length, equal end points and values beyond the int range. Vector equality is itself
 * approximate, which is why many vector results can be compared with EXPECT_EQ. The smoothing
 * cases differ from the rest because they loop over frames, feeding each result and its velocity
 * into the next call. The cases share no state.
 */
#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <sstream>
#include <type_traits>

using namespace eng;

namespace {

::testing::AssertionResult Near(const Vector3& a, const Vector3& b, float tol = 1e-5f) {
    if ((a - b).magnitude() <= tol) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << a << " is not within " << tol << " of " << b;
}

} // namespace

TEST(Mathf, RoundingSendsHalvesToEvenAndSaturates) {
    struct Case {
        float in;
        int out;
    };
    // Halves go to the even neighbour, so 0.5 gives 0 and 1.5 gives 2. The last value is the float
    // just below a half: adding 0.5 to it rounds up to 1, so rounding by adding a half and taking
    // the floor would fail.
    const Case cases[] = {{0.5f, 0},   {1.5f, 2},  {2.5f, 2},  {3.5f, 4},   {-0.5f, 0}, {-1.5f, -2},
                          {-2.5f, -2}, {2.49f, 2}, {2.51f, 3}, {-2.6f, -3}, {7.f, 7},   {0.49999997f, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(Mathf::RoundToInt(c.in), c.out);
        EXPECT_EQ(Mathf::Round(c.in), static_cast<float>(c.out));
    }
    EXPECT_EQ(Mathf::FloorToInt(-1.5f), -2);
    EXPECT_EQ(Mathf::CeilToInt(-1.5f), -1);
    // Converting a float outside the int range is undefined in C++, so the limits have to be
    // handled before the cast.
    EXPECT_EQ(Mathf::RoundToInt(1e20f), INT_MAX);
    EXPECT_EQ(Mathf::FloorToInt(-Mathf::Infinity), INT_MIN);
    // NaN has no nearest integer and is mapped to 0.
    EXPECT_EQ(Mathf::RoundToInt(std::nanf("")), 0);
}

TEST(Mathf, ClampLerpAndSignEdges) {
    // Zero counts as positive, even with its sign bit set, so the result is never 0 here.
    EXPECT_EQ(Mathf::Sign(0.f), 1.f);
    EXPECT_EQ(Mathf::Sign(-0.f), 1.f);
    EXPECT_EQ(Mathf::Sign(-3.f), -1.f);

    // Mixed int and float arguments pick the float overload instead of truncating.
    EXPECT_EQ(Mathf::Clamp(0.25f, 0, 1), 0.25f);
    EXPECT_EQ(Mathf::Max(0.5, 0), 0.5f);
    // With int arguments alone the result stays an int, which is checked when compiling.
    static_assert(std::is_same_v<decltype(Mathf::Clamp(5, 0, 3)), int>);
    EXPECT_EQ(Mathf::Clamp(5, 0, 3), 3);
    EXPECT_EQ(Mathf::Max({3.f, -1.f, 7.f}), 7.f);
    EXPECT_EQ(Mathf::Min({3, -1, 7}), -1);
    // An empty list has no largest value and gives 0.
    EXPECT_EQ(Mathf::Max(std::initializer_list<float>{}), 0.f);

    EXPECT_EQ(Mathf::Lerp(2.f, 4.f, 1.5f), 4.f);
    EXPECT_EQ(Mathf::Lerp(2.f, 4.f, -1.f), 2.f);
    // Without clamping, 2 + (4 - 2) * 1.5 = 5 lies beyond the end value.
    EXPECT_EQ(Mathf::LerpUnclamped(2.f, 4.f, 1.5f), 5.f);
    EXPECT_EQ(Mathf::InverseLerp(2.f, 4.f, 3.f), 0.5f);
    EXPECT_EQ(Mathf::InverseLerp(2.f, 4.f, 9.f), 1.f);
    // Equal ends leave no range to divide by, so the result is 0 wherever the value lies.
    EXPECT_EQ(Mathf::InverseLerp(2.f, 2.f, 9.f), 0.f);
    EXPECT_EQ(Mathf::SmoothStep(0.f, 10.f, 0.5f), 5.f);
    // The curve is 3t^2 - 2t^3: at 0.25 that is 0.1875 - 0.03125 = 0.15625, times 10.
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.f, 10.f, 0.25f), 1.5625f);
    EXPECT_EQ(Mathf::MoveTowards(0.f, 10.f, 3.f), 3.f);
    // The step of 3 is larger than the distance of 2, so it ends on the target.
    EXPECT_EQ(Mathf::MoveTowards(0.f, 2.f, 3.f), 2.f);

    EXPECT_TRUE(Mathf::Approximately(1.f, 1.f + 1e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.f, 1.001f));
    EXPECT_TRUE(Mathf::Approximately(1e6f, 1e6f + 0.5f)); // tolerance is relative
    // Being close to zero is not enough: even 1e-30 is told apart from it.
    EXPECT_FALSE(Mathf::Approximately(0.f, 1e-30f));
}

TEST(Mathf, WrappingAndAngles) {
    EXPECT_FLOAT_EQ(Mathf::Repeat(7.f, 3.f), 1.f);
    // The result stays within the length for negative input too, where std::fmod would give -1.
    EXPECT_FLOAT_EQ(Mathf::Repeat(-1.f, 3.f), 2.f);
    EXPECT_FLOAT_EQ(Mathf::PingPong(2.5f, 2.f), 1.5f);
    // The value climbs to 2 and falls back over a period of 4, so 5 is 1 into the second climb.
    EXPECT_FLOAT_EQ(Mathf::PingPong(5.f, 2.f), 1.f);
    EXPECT_FLOAT_EQ(Mathf::PingPong(-0.5f, 2.f), 0.5f);

    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350.f, 10.f), 20.f);
    // The difference is signed and takes the short way, so swapping the two angles flips the sign.
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(10.f, 350.f), -20.f);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(0.f, 720.f + 90.f), 90.f);
    // The result is not wrapped: 350 plus half of the 20 degree difference gives 360, not 0. A
    // fraction of 3 is clamped and gives 370.
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(350.f, 10.f, 0.5f), 360.f);
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(350.f, 10.f, 3.f), 370.f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.f, 10.f, 5.f), 355.f);
    // Once within reach, the target is returned as passed in, so this gives 10 where LerpAngle
    // gives 370.
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.f, 10.f, 90.f), 10.f);
}

TEST(Mathf, SmoothDampSettlesWithoutOvershootAndRespectsMaxSpeed) {
    float x = 0.f, v = 0.f;
    for (int i = 0; i < 120; ++i) {
        // v is passed by reference and carries the speed from frame to frame, so it must outlive
        // the loop and be reset before a new run.
        x = Mathf::SmoothDamp(x, 10.f, v, 0.3f, Mathf::Infinity, 1.f / 60.f);
        ASSERT_LE(x, 10.f) << "frame " << i;
    }
    EXPECT_NEAR(x, 10.f, 1e-2f);

    x = 0.f, v = 0.f;
    // Sixty frames make one second, so a top speed of 1 allows at most 1 unit. The lower bound
    // shows that the value does move.
    for (int i = 0; i < 60; ++i)
        x = Mathf::SmoothDamp(x, 10.f, v, 0.3f, 1.f, 1.f / 60.f);
    EXPECT_GT(x, 0.5f);
    EXPECT_LE(x, 1.f);

    // A zero step changes nothing instead of dividing by zero.
    v = 2.f;
    EXPECT_EQ(Mathf::SmoothDamp(3.f, 10.f, v, 0.3f, Mathf::Infinity, 0.f), 3.f);
    EXPECT_EQ(v, 2.f);
}

TEST(Vector, ConversionsIndexingAndApproximateEquality) {
    // The vector types convert implicitly: going up fills the added components with 0, and going
    // down drops the extra ones.
    Vector3 fromV2 = Vector2(1.f, 2.f);
    EXPECT_EQ(fromV2.z, 0.f);
    Vector2 fromV3 = Vector3(1.f, 2.f, 3.f);
    EXPECT_EQ(fromV3, Vector2(1.f, 2.f));
    Vector3 fromV4 = Vector4(1.f, 2.f, 3.f, 4.f);
    EXPECT_EQ(fromV4, Vector3(1.f, 2.f, 3.f));
    EXPECT_EQ(Vector4(Vector3(1.f, 2.f, 3.f)).w, 0.f);

    Vector3 v(1.f, 2.f, 3.f);
    v[2] = 5.f;
    EXPECT_EQ(v[0] + v[1] + v[2], 8.f);

    // A difference of 1e-6 still counts as equal, but 1e-4 does not, so equality cannot show
    // errors smaller than that.
    EXPECT_EQ(Vector3(1.f, 2.f, 3.f), Vector3(1.f, 2.f, 3.f + 1e-6f));
    EXPECT_NE(Vector3(1.f, 2.f, 3.f), Vector3(1.f, 2.f, 3.f + 1e-4f));
    EXPECT_NE(Vector2(0.f, 0.f), Vector2(0.f, 1e-4f));

    EXPECT_EQ(2.f * Vector3(1.f, 2.f, 3.f) - Vector3::one() / 2.f, Vector3(1.5f, 3.5f, 5.5f));
    EXPECT_EQ(-Vector2(1.f, -2.f), Vector2(-1.f, 2.f));
    Vector3 acc = Vector3::one();
    // The value goes through (1, 2, 1), (2, 4, 2) and (2, 4, 1) before the last division.
    acc += Vector3::up();
    acc *= 2.f;
    acc -= Vector3::forward();
    acc /= 2.f;
    EXPECT_EQ(acc, Vector3(1.f, 2.f, 0.5f));

    std::ostringstream os;
    os << Vector3(1.f, 2.5f, -3.f) << Vector2(0.f, 1.f);
    EXPECT_EQ(os.str(), "(1, 2.5, -3)(0, 1)");
}

TEST(Vector, AxesAndCrossAreLeftHanded) {
    // Forward is +z, and the usual cross product formula gives right x up = +z. Swapping the
    // operands would negate the result.
    EXPECT_EQ(Vector3::Cross(Vector3::right(), Vector3::up()), Vector3::forward());
    EXPECT_EQ(Vector3::Cross(Vector3::up(), Vector3::forward()), Vector3::right());
    EXPECT_EQ(Vector3::left(), -Vector3::right());
    EXPECT_EQ(Vector3::down(), -Vector3::up());
    EXPECT_EQ(Vector3::back(), -Vector3::forward());
    EXPECT_EQ(Vector2::left(), -Vector2::right());
    EXPECT_EQ(Vector2::down(), -Vector2::up());
}

TEST(Vector, LengthsAndNormalisation) {
    EXPECT_FLOAT_EQ(Vector3(3.f, 4.f, 12.f).magnitude(), 13.f);
    EXPECT_FLOAT_EQ(Vector3(3.f, 4.f, 12.f).sqrMagnitude(), 169.f);
    EXPECT_EQ(Vector3(0.f, 3.f, 4.f).normalized(), Vector3(0.f, 0.6f, 0.8f));
    EXPECT_EQ(Vector3::zero().normalized(), Vector3::zero());
    // Vectors this short count as having no direction and give zero instead of a unit vector made
    // of rounding noise.
    EXPECT_EQ(Vector2(1e-7f, 0.f).normalized(), Vector2::zero());
    Vector2 v(0.f, -5.f);
    v.Normalize();
    EXPECT_EQ(v, Vector2::down());
    EXPECT_FLOAT_EQ(Vector4(1.f, 1.f, 1.f, 1.f).normalized().x, 0.5f);

    // The length of 10 is scaled down to 5 with the direction kept. The vector on the next line is
    // shorter than the limit and stays as it is.
    EXPECT_EQ(Vector3::ClampMagnitude(Vector3(0.f, 6.f, 8.f), 5.f), Vector3(0.f, 3.f, 4.f));
    EXPECT_EQ(Vector3::ClampMagnitude(Vector3(0.f, 0.6f, 0.8f), 5.f), Vector3(0.f, 0.6f, 0.8f));
    EXPECT_FLOAT_EQ(Vector3::Distance(Vector3::one(), Vector3(1.f, 4.f, 5.f)), 5.f);
}

TEST(Vector, AnglesAreInDegreesAndSigned) {
    EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::right(), Vector3::forward()), 90.f);
    // The inputs need not have unit length.
    EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::right(), Vector3(-2.f, 0.f, 0.f)), 180.f);
    EXPECT_EQ(Vector3::Angle(Vector3::zero(), Vector3::forward()), 0.f);
    // Small angles keep their precision.
    Vector3 tilted(std::sin(0.01f * Mathf::Deg2Rad), 0.f, std::cos(0.01f * Mathf::Deg2Rad));
    // The cosine of this angle rounds to 1 as a float, so an arc cosine would return 0 and miss
    // the tolerance.
    EXPECT_NEAR(Vector3::Angle(Vector3::forward(), tilted), 0.01f, 1e-4f);

    // Turning from forward to right about up is positive, as a yaw of +90 does.
    EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::forward(), Vector3::right(), Vector3::up()), 90.f);
    // Turning the reference axis around flips the sign but not the size.
    EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::forward(), Vector3::right(), Vector3::down()), -90.f);
    // In 2D, counterclockwise from +x towards +y is positive.
    EXPECT_FLOAT_EQ(Vector2::SignedAngle(Vector2::right(), Vector2::up()), 90.f);
    EXPECT_FLOAT_EQ(Vector2::SignedAngle(Vector2::right(), Vector2(1.f, -1.f)), -45.f);
    EXPECT_FLOAT_EQ(Vector2::Angle(Vector2::right(), Vector2(-1.f, 1.f)), 135.f);
}

TEST(Vector, InterpolationAndStepping) {
    Vector3 a(0.f, 0.f, 0.f), b(10.f, 0.f, 0.f);
    EXPECT_EQ(Vector3::Lerp(a, b, 0.25f), Vector3(2.5f, 0.f, 0.f));
    EXPECT_EQ(Vector3::Lerp(a, b, 2.f), b);
    EXPECT_EQ(Vector3::Lerp(a, b, -1.f), a);
    EXPECT_EQ(Vector3::LerpUnclamped(a, b, 2.f), Vector3(20.f, 0.f, 0.f));
    EXPECT_EQ(Vector2::Lerp(Vector2::zero(), Vector2::one(), 3.f), Vector2::one());

    EXPECT_EQ(Vector3::MoveTowards(a, b, 3.f), Vector3(3.f, 0.f, 0.f));
    EXPECT_EQ(Vector3::MoveTowards(a, b, 30.f), b);
    // A negative step moves away from the target.
    EXPECT_EQ(Vector3::MoveTowards(a, b, -1.f), Vector3(-1.f, 0.f, 0.f));
    // Start and target coincide, so there is no direction to divide out, and the point stays put.
    EXPECT_EQ(Vector3::MoveTowards(b, b, 1.f), b);
    EXPECT_EQ(Vector2::MoveTowards(Vector2::zero(), Vector2(0.f, 4.f), 1.f), Vector2::up());
}

TEST(Vector, ProjectionReflectionAndComponentWise) {
    Vector3 v(3.f, 4.f, 5.f);
    // Only the direction of the second vector matters, so its length of 2 does not scale the
    // result.
    EXPECT_EQ(Vector3::Project(v, Vector3(0.f, 2.f, 0.f)), Vector3(0.f, 4.f, 0.f));
    EXPECT_EQ(Vector3::Project(v, Vector3::zero()), Vector3::zero());
    EXPECT_EQ(Vector3::ProjectOnPlane(v, Vector3(0.f, 3.f, 0.f)), Vector3(3.f, 0.f, 5.f));
    // The part along the normal is reversed and the rest kept, so only y changes sign.
    EXPECT_EQ(Vector3::Reflect(Vector3(1.f, -1.f, 0.f), Vector3::up()), Vector3(1.f, 1.f, 0.f));
    EXPECT_EQ(Vector2::Reflect(Vector2(1.f, -1.f), Vector2::up()), Vector2(1.f, 1.f));

    EXPECT_EQ(Vector3::Scale(v, Vector3(2.f, 0.f, -1.f)), Vector3(6.f, 0.f, -5.f));
    EXPECT_EQ(Vector3::Min(v, Vector3(4.f, 0.f, 5.f)), Vector3(3.f, 0.f, 5.f));
    EXPECT_EQ(Vector3::Max(v, Vector3(4.f, 0.f, 5.f)), Vector3(4.f, 4.f, 5.f));
    EXPECT_FLOAT_EQ(Vector3::Dot(v, Vector3(1.f, 1.f, -1.f)), 2.f);
    // Multiplying two vectors works per component and is not a dot product.
    EXPECT_EQ(Vector2(2.f, 3.f) * Vector2(4.f, 0.5f), Vector2(8.f, 1.5f));
}

TEST(Vector, SmoothDampReachesTargetWithoutOvershoot) {
    Vector3 pos = Vector3::zero(), vel = Vector3::zero();
    const Vector3 target(4.f, -3.f, 0.f);
    for (int i = 0; i < 180; ++i) {
        pos = Vector3::SmoothDamp(pos, target, vel, 0.25f, Mathf::Infinity, 1.f / 60.f);
        // The target is 5 units away, and the dot product with its unit direction measures
        // progress along that line, so more than 5 would be an overshoot.
        ASSERT_LE(Vector3::Dot(pos, target.normalized()), 5.f + 1e-4f) << "frame " << i;
    }
    EXPECT_TRUE(Near(pos, target, 1e-3f));

    // Limited to 2 units per second, one second covers at most 2 units.
    pos = Vector3::zero(), vel = Vector3::zero();
    for (int i = 0; i < 60; ++i)
        pos = Vector3::SmoothDamp(pos, target, vel, 0.25f, 2.f, 1.f / 60.f);
    EXPECT_LE(pos.magnitude(), 2.f);
    EXPECT_GT(pos.magnitude(), 1.5f);

    Vector2 p2 = Vector2::zero(), v2 = Vector2::zero();
    for (int i = 0; i < 180; ++i)
        p2 = Vector2::SmoothDamp(p2, Vector2::one(), v2, 0.25f, Mathf::Infinity, 1.f / 60.f);
    // The 2D vectors convert to 3D with z at 0, which lets them use the same helper.
    EXPECT_TRUE(Near(p2, Vector2::one(), 1e-3f));
}

TEST(Color, ConstantsArithmeticAndClampedLerp) {
    EXPECT_EQ(Color().a, 1.f);
    EXPECT_EQ(Color::clear().a, 0.f);
    EXPECT_EQ(Color::grey(), Color::gray());
    EXPECT_EQ(Color::white() - Color::red(), Color(0.f, 1.f, 1.f, 0.f));
    // Alpha takes part in the arithmetic and nothing is clamped, so two opaque colours add up to
    // an alpha of 2.
    EXPECT_EQ(Color::red() + Color::blue(), Color(1.f, 0.f, 1.f, 2.f));
    EXPECT_EQ(Color(0.5f, 1.f, 0.2f, 1.f) * Color(0.5f, 0.5f, 1.f, 0.5f), Color(0.25f, 0.5f, 0.2f, 0.5f));
    EXPECT_EQ(0.5f * Color::white(), Color(0.5f, 0.5f, 0.5f, 0.5f));
    // Both ends are opaque, so alpha stays 1 while the other channels meet at 0.5.
    EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 0.5f), Color::gray());
    EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 4.f), Color::white());
    EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), -4.f), Color::black());
    EXPECT_NE(Color::red(), Color::magenta());
    Vector4 packed = Color::cyan();
    EXPECT_EQ(packed, Vector4(0.f, 1.f, 1.f, 1.f));
}

// The input is a double, which holds every 32-bit int exactly, so values just inside and just
// outside the limits can be told apart.
TEST(MathfTest, TruncToIntTruncatesTowardZeroAndSaturatesNaNAndOutOfRangeValues) {
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    constexpr double kInf = std::numeric_limits<double>::infinity();
    struct Case {
        double value;
        int want;
    };
    // Dropping the fraction moves towards zero on both sides: 2147483646.5 becomes one less than
    // the maximum and -2147483647.5 one more than the minimum. From 2147483648 upwards and
    // -2147483649 downwards the result stays at the limit, and NaN gives 0 with either sign.
    const Case cases[] = {
        {12.9, 12},
        {-12.9, -12},
        {0.0, 0},
        {-0.5, 0},
        {kNaN, 0},
        {-kNaN, 0},
        {kInf, kMax},
        {-kInf, kMin},
        {1e20, kMax},
        {-1e20, kMin},
        // The edges of the range, on both sides.
        {2147483647.0, kMax},
        {2147483647.9, kMax},
        {2147483648.0, kMax},
        {2147483646.5, kMax - 1},
        {-2147483648.0, kMin},
        {-2147483648.9, kMin},
        {-2147483649.0, kMin},
        {-2147483647.5, kMin + 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Mathf::TruncToInt(c.value), c.want) << c.value;
}
