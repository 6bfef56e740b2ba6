/*
 * Checks quaternion rotation: building it from angles, axes and directions, reading it back,
 * composing it and interpolating it. A quaternion and its negation describe the same rotation, so
 * most results are compared by the angle between them or by what they do to a vector, not
 * component by component. Angles are in degrees throughout. The helpers at the top carry the
 * tolerances, and each case builds its own values, so no order between cases matters.
 */
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace eng;

namespace {

::testing::AssertionResult Near(const Vector3& a, const Vector3& b, float tol = 1e-5f) {
    if ((a - b).magnitude() <= tol) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << a << " is not within " << tol << " of " << b;
}

::testing::AssertionResult SameRotation(const Quaternion& a, const Quaternion& b, float tolDeg = 1e-2f) {
    // Angle() is 0 for a quaternion and its negation, so the sign of the result does not matter to
    // callers of this helper.
    float angle = Quaternion::Angle(a, b);
    if (angle <= tolDeg) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << a << " and " << b << " differ by " << angle << " degrees";
}

// Each component equal modulo 360 and inside [0, 360).
::testing::AssertionResult SameAngles(const Vector3& got, const Vector3& want, float tolDeg = 1e-2f) {
    for (int i = 0; i < 3; ++i) {
        // Written as a negated range test so that a NaN component is rejected as well.
        if (!(got[i] >= 0.f && got[i] < 360.f))
            return ::testing::AssertionFailure() << got << ": component " << i << " is outside [0, 360)";
        // DeltaAngle takes the short way round, so a result of 330 matches a wanted -30, and
        // 359.999 matches 0.
        if (std::fabs(Mathf::DeltaAngle(got[i], want[i])) > tolDeg)
            return ::testing::AssertionFailure() << got << " differs from " << want;
    }
    return ::testing::AssertionSuccess();
}

} // namespace

TEST(Quaternion, EulerAppliesZThenXThenY) {
    // Angles to apply, a direction to rotate and the direction it must become.
    struct Case {
        Vector3 euler, in, out;
    };
    // The combined cases give different answers under any other order.
    const Case cases[] = {
        {{0.f, 90.f, 0.f}, Vector3::forward(), Vector3::right()},
        {{90.f, 0.f, 0.f}, Vector3::forward(), Vector3::down()},
        {{0.f, 0.f, 90.f}, Vector3::right(), Vector3::up()},
        {{90.f, 90.f, 0.f}, Vector3::forward(), Vector3::down()},
        {{0.f, 90.f, 90.f}, Vector3::up(), Vector3::forward()},
        {{90.f, 0.f, 90.f}, Vector3::right(), Vector3::forward()},
        {{0.f, -90.f, 0.f}, Vector3::forward(), Vector3::left()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "Euler" << c.euler << " * " << c.in);
        // Take (90, 90, 0) on forward: x first turns forward to down, and y then leaves down where
        // it is. With y first, forward would become right, x would leave that alone, and the
        // answer would be wrong.
        EXPECT_TRUE(Near(Quaternion::Euler(c.euler) * c.in, c.out));
    }
    EXPECT_EQ(Quaternion::Euler(0.f, 0.f, 0.f), Quaternion::identity());
    EXPECT_EQ(Quaternion::Euler(10.f, 20.f, 30.f), Quaternion::Euler(Vector3(10.f, 20.f, 30.f)));
}

TEST(Quaternion, EulerAnglesInvertEuler) {
    const Vector3 table[] = {{10.f, 20.f, 30.f},  {45.f, 200.f, 300.f},  {-30.f, 45.f, 60.f},
                             {80.f, -170.f, 5.f}, {-85.f, 10.f, -100.f}, {0.f, 359.5f, 0.f},
                             {1.f, 0.f, 0.f},     {0.f, 0.f, -1.f},      {33.f, 720.f + 15.f, 181.f}};
    for (const Vector3& e : table) {
        SCOPED_TRACE(::testing::Message() << "Euler" << e);
        // Pitch stays within 85 degrees of level in the table, where the triple is unique, so the
        // angles themselves can be compared. Values outside the range come back wrapped: (33, 735,
        // 181) returns as (33, 15, 181).
        EXPECT_TRUE(SameAngles(Quaternion::Euler(e).eulerAngles(), e));
    }
    EXPECT_EQ(Quaternion::identity().eulerAngles(), Vector3::zero());

    // Pitch beyond 90 comes back as an equivalent triple with pitch in [-90, 90].
    Quaternion over = Quaternion::Euler(120.f, 0.f, 0.f);
    Vector3 e = over.eulerAngles();
    EXPECT_TRUE(SameAngles(e, Vector3(60.f, 180.f, 180.f)));
    // Comparing the rebuilt rotation shows that (60, 180, 180) really is the same turn as (120, 0,
    // 0).
    EXPECT_TRUE(SameRotation(Quaternion::Euler(e), over));
}

TEST(Quaternion, EulerAnglesAtGimbalLockStillRebuildTheRotation) {
    // At a pitch of 90 or -90 (270 is the same as -90) yaw and roll turn about the same line, so
    // many pairs describe one rotation.
    const Vector3 table[] = {{90.f, 30.f, 0.f}, {90.f, 30.f, 40.f}, {-90.f, 10.f, 70.f}, {270.f, 0.f, 15.f}};
    for (const Vector3& in : table) {
        SCOPED_TRACE(::testing::Message() << "Euler" << in);
        Quaternion q = Quaternion::Euler(in);
        Vector3 e = q.eulerAngles();
        // The angles may differ from the input here, so only the rotation they rebuild is
        // compared.
        EXPECT_TRUE(SameRotation(Quaternion::Euler(e), q)) << e;
        EXPECT_TRUE(e.x >= 0.f && e.x < 360.f && e.y >= 0.f && e.y < 360.f && e.z >= 0.f && e.z < 360.f) << e;
    }
}

TEST(Quaternion, AngleAxisRoundTripsAndRotatesClockwiseAlongTheAxis) {
    Vector3 axis = Vector3(1.f, 2.f, 3.f).normalized();
    float angle = 0.f;
    Vector3 gotAxis;
    // The axis is passed at length 4 and must come back at length 1, so its length may not
    // influence the angle.
    Quaternion::AngleAxis(70.f, axis * 4.f).ToAngleAxis(angle, gotAxis);
    EXPECT_NEAR(angle, 70.f, 1e-3f);
    EXPECT_TRUE(Near(gotAxis, axis));

    EXPECT_TRUE(Near(Quaternion::AngleAxis(90.f, Vector3::up()) * Vector3::forward(), Vector3::right()));
    EXPECT_TRUE(Near(Quaternion::AngleAxis(90.f, Vector3::forward()) * Vector3::right(), Vector3::up()));
    // A zero axis gives no direction to turn about, so the result is identity whatever the angle.
    EXPECT_EQ(Quaternion::AngleAxis(45.f, Vector3::zero()), Quaternion::identity());

    // Both outputs still hold values from the call above, so this also shows that they are
    // overwritten. Identity has no axis of its own, and the x axis is reported for it.
    Quaternion::identity().ToAngleAxis(angle, gotAxis);
    EXPECT_EQ(angle, 0.f);
    EXPECT_EQ(gotAxis, Vector3::right());
}

TEST(Quaternion, ProductAppliesRightOperandFirst) {
    Quaternion yaw = Quaternion::AngleAxis(90.f, Vector3::up());
    Quaternion pitch = Quaternion::AngleAxis(90.f, Vector3::right());
    Vector3 v = Vector3::forward();
    EXPECT_TRUE(Near((yaw * pitch) * v, yaw * (pitch * v)));
    // Pitch takes forward to down, which yaw about up cannot move. In the swapped product yaw
    // takes forward to right, which pitch about right cannot move.
    EXPECT_TRUE(Near((yaw * pitch) * v, Vector3::down()));
    EXPECT_TRUE(Near((pitch * yaw) * v, Vector3::right()));
    Quaternion acc = yaw;
    // The compound form multiplies on the right, so pitch acts before the rotation already held in
    // acc.
    acc *= pitch;
    EXPECT_EQ(acc, yaw * pitch);
}

TEST(Quaternion, InverseNormaliseAndEquality) {
    Quaternion q = Quaternion::Euler(30.f, -40.f, 75.f);
    Vector3 v(1.f, -2.f, 0.5f);
    EXPECT_EQ(q * Quaternion::Inverse(q), Quaternion::identity());
    EXPECT_TRUE(Near(Quaternion::Inverse(q) * (q * v), v));
    EXPECT_EQ(q, Quaternion(-q.x, -q.y, -q.z, -q.w)); // same rotation
    EXPECT_NE(q, Quaternion::identity());

    // Three times unit length, but still the same rotation once normalised.
    Quaternion scaled(q.x * 3.f, q.y * 3.f, q.z * 3.f, q.w * 3.f);
    EXPECT_NEAR(Quaternion::Dot(scaled.normalized(), scaled.normalized()), 1.f, 1e-6f);
    EXPECT_EQ(scaled.normalized(), q);
    scaled.Normalize();
    // Equality accepts a negated quaternion, so w is compared directly to show that normalising
    // keeps the sign.
    EXPECT_NEAR(scaled.w, q.w, 1e-6f);
    // A zero quaternion has no length to divide by and falls back to identity.
    EXPECT_EQ(Quaternion(0.f, 0.f, 0.f, 0.f).normalized(), Quaternion::identity());
    EXPECT_EQ(Quaternion(), Quaternion::identity());
}

TEST(Quaternion, LookRotationPointsForwardAndKeepsUpUpright) {
    // Lengths vary and none of the directions is parallel to up, so each one has a single upright
    // answer.
    const Vector3 dirs[] = {{0.f, 0.f, 1.f}, {1.f, 0.f, 0.f},   {0.f, 0.f, -3.f},
                            {1.f, 1.f, 1.f}, {-2.f, 0.5f, 1.f}, {0.3f, -0.9f, -0.2f}};
    for (const Vector3& d : dirs) {
        SCOPED_TRACE(::testing::Message() << "forward " << d);
        Quaternion q = Quaternion::LookRotation(d);
        EXPECT_TRUE(Near(q * Vector3::forward(), d.normalized()));
        EXPECT_NEAR((q * Vector3::right()).y, 0.f, 1e-5f); // no roll
        // A level right axis alone would also allow the upside-down pose, and a positive y on
        // local up rules that out.
        EXPECT_GT((q * Vector3::up()).y, 0.f);
    }
    // A custom up: looking along +x with up = +z puts local up on +z.
    Quaternion q = Quaternion::LookRotation(Vector3::right(), Vector3::forward());
    // The requested up is already perpendicular to the view direction, so local up can match it
    // exactly.
    EXPECT_TRUE(Near(q * Vector3::up(), Vector3::forward()));

    EXPECT_EQ(Quaternion::LookRotation(Vector3::zero()), Quaternion::identity());
    // Looking straight up or down leaves the roll undefined, so only the forward direction is
    // checked.
    EXPECT_TRUE(Near(Quaternion::LookRotation(Vector3::up()) * Vector3::forward(), Vector3::up()));
    EXPECT_TRUE(Near(Quaternion::LookRotation(Vector3(0.f, -2.f, 0.f)) * Vector3::forward(), Vector3::down()));
}

TEST(Quaternion, FromToRotationTurnsOneDirectionOntoAnother) {
    struct Case {
        Vector3 from, to;
    };
    // Covers a right angle, arbitrary lengths, two opposite pairs and a pair that already points
    // the same way.
    const Case cases[] = {{Vector3::forward(), Vector3::right()},
                          {Vector3(1.f, 2.f, 3.f), Vector3(-3.f, 0.5f, 2.f)},
                          {Vector3::right(), Vector3(-5.f, 0.f, 0.f)},
                          {Vector3::up(), Vector3::down()},
                          {Vector3(0.f, 0.f, 2.f), Vector3::forward()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.from << " -> " << c.to);
        Quaternion q = Quaternion::FromToRotation(c.from, c.to);
        // A rotation cannot change length, so both sides are normalised before comparing.
        EXPECT_TRUE(Near(q * c.from.normalized(), c.to.normalized()));
        // The turn must be no larger than the angle between the vectors, which excludes any extra
        // twist about the target. For opposite vectors any perpendicular axis passes, since only
        // the 180 degrees count.
        EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), q), Vector3::Angle(c.from, c.to), 1e-2f);
    }
    EXPECT_EQ(Quaternion::FromToRotation(Vector3::zero(), Vector3::up()), Quaternion::identity());
}

TEST(Quaternion, AngleIsThePureRotationBetween) {
    Quaternion a = Quaternion::Euler(10.f, 20.f, 30.f);
    EXPECT_NEAR(Quaternion::Angle(a, a * Quaternion::AngleAxis(30.f, Vector3(1.f, 1.f, 0.f))), 30.f, 1e-3f);
    // A turn of 270 is reported as the shorter 90, so results stay between 0 and 180.
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), Quaternion::AngleAxis(270.f, Vector3::up())), 90.f, 1e-3f);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), Quaternion::AngleAxis(180.f, Vector3::up())), 180.f, 1e-3f);
    EXPECT_EQ(Quaternion::Angle(a, Quaternion(-a.x, -a.y, -a.z, -a.w)), 0.f);
    // The cosine of half this angle differs from 1 by about 4e-9, which a float rounds away. An
    // arc cosine of the dot product would therefore return 0 and fail.
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), Quaternion::AngleAxis(0.01f, Vector3::up())), 0.01f, 1e-4f);
}

TEST(Quaternion, SlerpAndLerpTakeTheShortWayAndClamp) {
    Quaternion from = Quaternion::identity();
    Quaternion to = Quaternion::AngleAxis(90.f, Vector3::up());
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(from, to, 0.5f), Quaternion::AngleAxis(45.f, Vector3::up())));
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(from, to, 0.25f), Quaternion::AngleAxis(22.5f, Vector3::up())));
    // A fraction of 3 is clamped to 1 and -1 to 0. Only the unclamped form extrapolates, taking 90
    // degrees at 2 to 180.
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(from, to, 3.f), to));
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(from, to, -1.f), from));
    EXPECT_TRUE(SameRotation(Quaternion::SlerpUnclamped(from, to, 2.f), Quaternion::AngleAxis(180.f, Vector3::up())));
    EXPECT_TRUE(SameRotation(Quaternion::Lerp(from, to, 0.5f), Quaternion::AngleAxis(45.f, Vector3::up())));
    // A plain blend at 0.3 would have a squared length of about 0.88, so this holds only if Lerp
    // normalises its result.
    EXPECT_NEAR(Quaternion::Dot(Quaternion::Lerp(from, to, 0.3f), Quaternion::Lerp(from, to, 0.3f)), 1.f, 1e-6f);

    // 270 one way is 90 the other: the midpoint is at -45.
    Quaternion far = Quaternion::AngleAxis(270.f, Vector3::up());
    // The dot product with far is negative (w is cos 135, about -0.71), so the blend has to head
    // for the negated quaternion to go the short way.
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(from, far, 0.5f), Quaternion::AngleAxis(-45.f, Vector3::up())));
    EXPECT_TRUE(SameRotation(Quaternion::Lerp(from, far, 0.5f), Quaternion::AngleAxis(-45.f, Vector3::up())));

    // Nearly equal rotations stay normalised and in between.
    Quaternion tiny = Quaternion::AngleAxis(0.5f, Vector3::right());
    EXPECT_TRUE(
        SameRotation(Quaternion::Slerp(from, tiny, 0.5f), Quaternion::AngleAxis(0.25f, Vector3::right()), 1e-3f));
}

TEST(Quaternion, RotateTowardsStepsByAtMostTheLimit) {
    Quaternion from = Quaternion::identity();
    Quaternion to = Quaternion::AngleAxis(90.f, Vector3::right());
    EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(from, to, 30.f), Quaternion::AngleAxis(30.f, Vector3::right())));
    // A limit larger than the 90 degrees left stops on the target instead of passing it.
    EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(from, to, 120.f), to));
    // With no angle left to cover, a step fraction of 5 / 0 must not reach the result.
    EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(to, to, 5.f), to));
}
