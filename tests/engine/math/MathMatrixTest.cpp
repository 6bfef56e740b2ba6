/*
 * Checks how 4x4 matrices are stored, composed, inverted and used for projection. Expected values
 * are either written out by hand or reached by a second route, such as rotating a point with the
 * quaternion instead of the matrix. The two Near overloads absorb float rounding, while EXPECT_EQ
 * is kept for results that should come out as stated. The cases share no state, so they can run in
 * any order.
 */
#include "engine/math/Mathf.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace eng;

namespace {

::testing::AssertionResult Near(const Vector3& a, const Vector3& b, float tol = 1e-4f) {
    // The tolerance applies to the length of the difference, so errors on the three axes add up. A
    // NaN fails the comparison and is reported as a failure.
    if ((a - b).magnitude() <= tol) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << a << " is not within " << tol << " of " << b;
}

::testing::AssertionResult Near(const Matrix4x4& a, const Matrix4x4& b, float tol = 1e-4f) {
    // Compares element by element and stops at the first mismatch, so the index in the message is
    // the lowest one that differs.
    for (int i = 0; i < 16; ++i)
        if (std::fabs(a.m[i] - b.m[i]) > tol)
            return ::testing::AssertionFailure() << "element " << i << " differs:\n" << a << "\nvs\n" << b;
    return ::testing::AssertionSuccess();
}

} // namespace

TEST(Matrix4x4, StorageIsColumnMajorWithTranslationInColumnThree) {
    Matrix4x4 t = Matrix4x4::Translate(Vector3(1.f, 2.f, 3.f));
    // Element (row, col) lives at m[col * 4 + row], so row 0 of column 3 is index 12.
    EXPECT_EQ(t.m[12], 1.f);
    EXPECT_EQ(t.m[13], 2.f);
    EXPECT_EQ(t.m[14], 3.f);
    EXPECT_EQ(t(0, 3), 1.f);
    EXPECT_EQ(t.GetColumn(3), Vector4(1.f, 2.f, 3.f, 1.f));
    EXPECT_EQ(t.GetRow(0), Vector4(1.f, 0.f, 0.f, 1.f));
    EXPECT_EQ(t.GetPosition(), Vector3(1.f, 2.f, 3.f));
    EXPECT_EQ(t.transpose().GetRow(3), Vector4(1.f, 2.f, 3.f, 1.f));

    Matrix4x4 s;
    s.SetColumn(1, Vector4(1.f, 2.f, 3.f, 4.f));
    // The row is written after the column, so it replaces the 3 at (2, 1) with 9 and leaves the 2
    // at (1, 1) alone.
    s.SetRow(2, Vector4(9.f, 9.f, 9.f, 9.f));
    EXPECT_EQ(s(1, 1), 2.f);
    EXPECT_EQ(s(2, 1), 9.f);
}

TEST(Matrix4x4, TrsScalesThenRotatesThenTranslates) {
    Vector3 pos(4.f, -1.f, 2.f), scale(2.f, 0.5f, 3.f);
    Quaternion rot = Quaternion::Euler(20.f, 130.f, -45.f);
    Matrix4x4 m = Matrix4x4::TRS(pos, rot, scale);
    const Vector3 points[] = {Vector3::zero(), Vector3::one(), {1.f, -2.f, 0.5f}, {-3.f, 0.f, 7.f}};
    for (const Vector3& p : points) {
        SCOPED_TRACE(::testing::Message() << "point " << p);
        // Worked out without any matrix, which makes it an independent answer for the three
        // multiply calls.
        Vector3 want = rot * Vector3::Scale(p, scale) + pos;
        EXPECT_TRUE(Near(m.MultiplyPoint3x4(p), want));
        EXPECT_TRUE(Near(m.MultiplyPoint(p), want));
        // Directions ignore the translation, so pos is not added here.
        EXPECT_TRUE(Near(m.MultiplyVector(p), rot * Vector3::Scale(p, scale)));
    }
    EXPECT_TRUE(Near(m, Matrix4x4::Translate(pos) * Matrix4x4::Rotate(rot) * Matrix4x4::Scale(scale)));
    EXPECT_TRUE(Near((m * Vector4(1.f, 2.f, 3.f, 1.f)), m.MultiplyPoint3x4(Vector3(1.f, 2.f, 3.f))));
}

TEST(Matrix4x4, InverseRoundTrips) {
    // Neither a TRS nor a projection, so an inverse that relies on the structure of either would
    // fail on it.
    Matrix4x4 general({2.f, 1.f, 0.f, 0.5f}, {-1.f, 3.f, 1.f, 0.f}, {0.f, 2.f, 4.f, 1.f}, {1.f, 0.f, -2.f, 3.f});
    const Matrix4x4 cases[] = {
        Matrix4x4::TRS(Vector3(4.f, -1.f, 2.f), Quaternion::Euler(20.f, 130.f, -45.f), Vector3(2.f, 0.5f, 3.f)),
        Matrix4x4::Perspective(60.f, 16.f / 9.f, 0.3f, 1000.f),
        Matrix4x4::Ortho(-8.f, 8.f, -4.5f, 4.5f, 0.1f, 50.f),
        general,
    };
    for (const Matrix4x4& m : cases) {
        SCOPED_TRACE(::testing::Message() << m);
        EXPECT_TRUE(Near(m * m.inverse(), Matrix4x4::identity()));
        EXPECT_TRUE(Near(m.inverse() * m, Matrix4x4::identity()));
    }
    EXPECT_NEAR(general.determinant(), Matrix4x4(general).transpose().determinant(), 1e-4f);
    EXPECT_NEAR(Matrix4x4::Scale(Vector3(2.f, 3.f, 4.f)).determinant(), 24.f, 1e-5f);

    // Flattening y makes the determinant 0, and inverse() answers with the zero matrix instead of
    // dividing by it.
    Matrix4x4 singular = Matrix4x4::Scale(Vector3(1.f, 0.f, 1.f));
    EXPECT_EQ(singular.determinant(), 0.f);
    EXPECT_EQ(singular.inverse(), Matrix4x4::zero());
}

TEST(Matrix4x4, PerspectiveMapsTheFrustumOntoTheClipCube) {
    const float fov = 60.f, aspect = 2.f, n = 0.5f, f = 100.f;
    Matrix4x4 p = Matrix4x4::Perspective(fov, aspect, n, f);
    // Half the view height at depth 1, about 0.577 for 60 degrees. At the near plane, 0.5, the top
    // edge is at 0.289 and the right edge at 0.577.
    float halfH = std::tan(fov * 0.5f * Mathf::Deg2Rad);
    // Camera looks down +z: near plane to z -1, far plane to z +1, frustum edges to x, y = +-1.
    EXPECT_TRUE(Near(p.MultiplyPoint(Vector3(0.f, 0.f, n)), Vector3(0.f, 0.f, -1.f)));
    EXPECT_TRUE(Near(p.MultiplyPoint(Vector3(0.f, 0.f, f)), Vector3(0.f, 0.f, 1.f), 1e-3f));
    EXPECT_TRUE(Near(p.MultiplyPoint(Vector3(n * halfH * aspect, n * halfH, n)), Vector3(1.f, 1.f, -1.f)));
    EXPECT_TRUE(Near(p.MultiplyPoint(Vector3(-f * halfH * aspect, -f * halfH, f)), Vector3(-1.f, -1.f, 1.f), 1e-3f));
    // Clip w is the view depth.
    EXPECT_FLOAT_EQ((p * Vector4(0.f, 0.f, 7.f, 1.f)).w, 7.f);
    // Depth grows monotonically between the planes.
    EXPECT_LT(p.MultiplyPoint(Vector3(0.f, 0.f, 2.f)).z, p.MultiplyPoint(Vector3(0.f, 0.f, 3.f)).z);

    // A zero aspect, or equal near and far planes, would mean a division by zero, so both give
    // identity.
    EXPECT_EQ(Matrix4x4::Perspective(60.f, 0.f, n, f), Matrix4x4::identity());
    EXPECT_EQ(Matrix4x4::Perspective(60.f, 1.f, 5.f, 5.f), Matrix4x4::identity());
}

TEST(Matrix4x4, OrthoMapsTheBoxOntoTheClipCube) {
    Matrix4x4 o = Matrix4x4::Ortho(-8.f, 12.f, -3.f, 5.f, 1.f, 21.f);
    EXPECT_TRUE(Near(o.MultiplyPoint(Vector3(-8.f, -3.f, 1.f)), Vector3(-1.f, -1.f, -1.f)));
    EXPECT_TRUE(Near(o.MultiplyPoint(Vector3(12.f, 5.f, 21.f)), Vector3(1.f, 1.f, 1.f)));
    // The middle of the box, (-8 + 12) / 2 = 2, (-3 + 5) / 2 = 1 and (1 + 21) / 2 = 11, lands on
    // the origin.
    EXPECT_TRUE(Near(o.MultiplyPoint(Vector3(2.f, 1.f, 11.f)), Vector3::zero()));
    EXPECT_EQ(Matrix4x4::Ortho(1.f, 1.f, 0.f, 1.f, 0.f, 1.f), Matrix4x4::identity());
}
