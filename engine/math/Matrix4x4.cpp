/*
 * Builds transform and projection matrices, inverts them and applies them to points. Each builder
 * starts from an all-zero matrix and writes just the cells it needs, so an unassigned cell is
 * meant to be 0. The determinant and the inverse both work through Minors in double and narrow to
 * float only in their results.
 */
#include "engine/math/Matrix4x4.h"

#include "engine/math/Mathf.h"

#include <cmath>

namespace eng {

Matrix4x4 Matrix4x4::TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
    // The formulas below hold only for a unit quaternion; normalising also turns a zero one into
    // identity.
    Quaternion q = rotation.normalized();
    float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    Matrix4x4 r;
    // Each column is a rotated axis times one scale component, which is what applies scale before
    // rotation. For 90 degrees about y, yy and wy are 0.5, so column 0 becomes (0, 0, -1) *
    // scale.x.
    r(0, 0) = (1.f - 2.f * (yy + zz)) * scale.x;
    r(1, 0) = 2.f * (xy + wz) * scale.x;
    r(2, 0) = 2.f * (xz - wy) * scale.x;
    r(0, 1) = 2.f * (xy - wz) * scale.y;
    r(1, 1) = (1.f - 2.f * (xx + zz)) * scale.y;
    r(2, 1) = 2.f * (yz + wx) * scale.y;
    r(0, 2) = 2.f * (xz + wy) * scale.z;
    r(1, 2) = 2.f * (yz - wx) * scale.z;
    r(2, 2) = (1.f - 2.f * (xx + yy)) * scale.z;
    r(0, 3) = position.x;
    r(1, 3) = position.y;
    r(2, 3) = position.z;
    r(3, 3) = 1.f;
    return r;
}

Matrix4x4 Matrix4x4::Perspective(float fovDegrees, float aspect, float zNear, float zFar) {
    float t = std::tan(fovDegrees * Mathf::Deg2Rad * 0.5f);
    if (t == 0.f || aspect == 0.f || zNear == zFar || !std::isfinite(t)) return identity();
    float f = 1.f / t;
    Matrix4x4 r;
    r(0, 0) = f / aspect;
    r(1, 1) = f;
    // z_clip / w_clip = (A z + B) / z is -1 at near and +1 at far.
    r(2, 2) = (zFar + zNear) / (zFar - zNear);
    // With near 1 and far 3, A is 2 and B is -3, so z = 1 gives -1 and z = 3 gives (6 - 3) / 3 =
    // 1.
    r(2, 3) = -2.f * zFar * zNear / (zFar - zNear);
    // Copies view z into clip w; r(3, 3) has to stay 0 for that.
    r(3, 2) = 1.f;
    return r;
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
    if (left == right || bottom == top || zNear == zFar) return identity();
    Matrix4x4 r;
    r(0, 0) = 2.f / (right - left);
    // Recentres the range: left 0 and right 10 give scale 0.2 and offset -1, so 0 maps to -1 and
    // 10 to 1.
    r(0, 3) = -(right + left) / (right - left);
    r(1, 1) = 2.f / (top - bottom);
    r(1, 3) = -(top + bottom) / (top - bottom);
    r(2, 2) = 2.f / (zFar - zNear);
    r(2, 3) = -(zFar + zNear) / (zFar - zNear);
    r(3, 3) = 1.f;
    return r;
}

namespace {

// 2x2 minors of the top two rows (s) and the bottom two rows (c), shared by the determinant and the inverse.
struct Minors {
    // Indices 0 to 5 stand for the column pairs 01, 02, 03, 12, 13 and 23, so s[i] and c[5 - i]
    // cover complementary columns.
    double s[6], c[6];
    explicit Minors(const Matrix4x4& a) {
        auto e = [&](int r, int col) { return static_cast<double>(a(r, col)); };
        s[0] = e(0, 0) * e(1, 1) - e(1, 0) * e(0, 1);
        s[1] = e(0, 0) * e(1, 2) - e(1, 0) * e(0, 2);
        s[2] = e(0, 0) * e(1, 3) - e(1, 0) * e(0, 3);
        s[3] = e(0, 1) * e(1, 2) - e(1, 1) * e(0, 2);
        s[4] = e(0, 1) * e(1, 3) - e(1, 1) * e(0, 3);
        s[5] = e(0, 2) * e(1, 3) - e(1, 2) * e(0, 3);
        c[5] = e(2, 2) * e(3, 3) - e(3, 2) * e(2, 3);
        c[4] = e(2, 1) * e(3, 3) - e(3, 1) * e(2, 3);
        c[3] = e(2, 1) * e(3, 2) - e(3, 1) * e(2, 2);
        c[2] = e(2, 0) * e(3, 3) - e(3, 0) * e(2, 3);
        c[1] = e(2, 0) * e(3, 2) - e(3, 0) * e(2, 2);
        c[0] = e(2, 0) * e(3, 1) - e(3, 0) * e(2, 1);
    }
    double det() const { return s[0] * c[5] - s[1] * c[4] + s[2] * c[3] + s[3] * c[2] - s[4] * c[1] + s[5] * c[0]; }
};

} // namespace

float Matrix4x4::determinant() const {
    // Can round to 0 for a matrix that inverse() still handles: a uniform 3D scale of 1e-16 has
    // determinant 1e-48, below float range.
    return static_cast<float>(Minors(*this).det());
}

Matrix4x4 Matrix4x4::inverse() const {
    Minors mi(*this);
    double det = mi.det();
    if (det == 0.0 || !std::isfinite(det)) return zero();
    const double* s = mi.s;
    const double* c = mi.c;
    auto a = [&](int r, int col) { return static_cast<double>((*this)(r, col)); };
    double inv = 1.0 / det;
    // Adjugate, the transposed cofactors: the first two columns use the bottom minors c, the last
    // two the top minors s.
    double b[4][4] = {
        {a(1, 1) * c[5] - a(1, 2) * c[4] + a(1, 3) * c[3], -a(0, 1) * c[5] + a(0, 2) * c[4] - a(0, 3) * c[3],
         a(3, 1) * s[5] - a(3, 2) * s[4] + a(3, 3) * s[3], -a(2, 1) * s[5] + a(2, 2) * s[4] - a(2, 3) * s[3]},
        {-a(1, 0) * c[5] + a(1, 2) * c[2] - a(1, 3) * c[1], a(0, 0) * c[5] - a(0, 2) * c[2] + a(0, 3) * c[1],
         -a(3, 0) * s[5] + a(3, 2) * s[2] - a(3, 3) * s[1], a(2, 0) * s[5] - a(2, 2) * s[2] + a(2, 3) * s[1]},
        {a(1, 0) * c[4] - a(1, 1) * c[2] + a(1, 3) * c[0], -a(0, 0) * c[4] + a(0, 1) * c[2] - a(0, 3) * c[0],
         a(3, 0) * s[4] - a(3, 1) * s[2] + a(3, 3) * s[0], -a(2, 0) * s[4] + a(2, 1) * s[2] - a(2, 3) * s[0]},
        {-a(1, 0) * c[3] + a(1, 1) * c[1] - a(1, 2) * c[0], a(0, 0) * c[3] - a(0, 1) * c[1] + a(0, 2) * c[0],
         -a(3, 0) * s[3] + a(3, 1) * s[1] - a(3, 2) * s[0], a(2, 0) * s[3] - a(2, 1) * s[1] + a(2, 2) * s[0]},
    };
    Matrix4x4 r;
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col)
            r(row, col) = static_cast<float>(b[row][col] * inv);
    return r;
}

Vector3 Matrix4x4::MultiplyPoint(const Vector3& p) const {
    Vector4 h = *this * Vector4(p, 1.f);
    // A perspective matrix gives w = 0 for points in the camera plane, where view z is 0.
    if (h.w == 0.f) return {h.x, h.y, h.z};
    return Vector3(h.x, h.y, h.z) / h.w;
}

std::ostream& operator<<(std::ostream& os, const Matrix4x4& m) {
    for (int r = 0; r < 4; ++r) {
        os << (r ? "\n" : "") << m(r, 0) << '\t' << m(r, 1) << '\t' << m(r, 2) << '\t' << m(r, 3);
    }
    return os;
}

} // namespace eng
