#pragma once
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"

// Quaternion helpers of the spline follower (logarithm, exponent, squad) and its segment ease.
class MathUtils {
public:
    static eng::Quaternion GetQuatConjugate(const eng::Quaternion& q);
    static eng::Quaternion GetQuatLog(const eng::Quaternion& q);
    static eng::Quaternion GetQuatExp(const eng::Quaternion& q);
    // Along the given arc: no flip to the shorter way round.
    static eng::Quaternion Slerp(const eng::Quaternion& p, const eng::Quaternion& q, float t);
    static eng::Quaternion GetQuatSquad(float t, const eng::Quaternion& q0, const eng::Quaternion& q1,
                                        const eng::Quaternion& a0, const eng::Quaternion& a1);
    static eng::Quaternion GetSquadIntermediate(const eng::Quaternion& q0, const eng::Quaternion& q1,
                                                const eng::Quaternion& q2);
    // Sine ease-in up to k1, linear to k2, sine ease-out after; t is clamped to [0, 1] so the result stays in
    // [0, 1] (an ease-out that starts at 1 has no tail to divide by).
    static float Ease(float t, float k1, float k2);
    static float Ease(float t, const eng::Vector2& easeIO) { return Ease(t, easeIO.x, easeIO.y); }
};
