/*
 * Captures a start and an end, both as quaternions and as Euler angles, and writes a blend of them
 * to the transform's local or world rotation. Capture or CaptureFrom must fill these fields before
 * ApplyAt reads them. A transform that has gone makes reads return identity and writes do nothing.
 */
#include "engine/tween/RotationTween.h"

#include "engine/core/Transform.h"

namespace eng {

RotationTween::RotationTween(Transform& target, const Vector3& euler, float duration, RotateMode mode, bool local)
    : Tween(duration), target_(&target), to_(euler), mode_(mode), local_(local) {
    AddTarget(&target);
}

Quaternion RotationTween::Read() const {
    Transform* t = target_.get();
    if (!t) return Quaternion::identity();
    return local_ ? t->localRotation() : t->rotation();
}

void RotationTween::Write(const Quaternion& q) const {
    Transform* t = target_.get();
    if (!t) return;
    if (local_)
        t->SetLocalRotation(q);
    else
        t->SetRotation(q);
}

void RotationTween::TakeStep() {
    // q and -q are the same orientation, so the sign of w picks the way round: a 270 degree turn
    // has w = cos(135) = -0.71, and negating it gives 90 degrees the other way.
    Quaternion d = q1_ * Quaternion::Inverse(q0_);
    if (d.w < 0.f) d = Quaternion(-d.x, -d.y, -d.z, -d.w); // the short way, as the slerp goes
    d.ToAngleAxis(stepAngle_, stepAxis_);
}

Quaternion RotationTween::Turned(int n) const {
    return Quaternion::AngleAxis(stepAngle_ * static_cast<float>(n), stepAxis_) * q0_;
}

void RotationTween::Capture() {
    q0_ = Read();
    e0_ = q0_.eulerAngles();
    e1_ = relative() ? e0_ + to_ : to_;
    q1_ = Quaternion::Euler(e1_);
    TakeStep();
}

bool RotationTween::CaptureFrom(bool relative) {
    if (mode_ == RotateMode::WorldAxisAdd || mode_ == RotateMode::LocalAxisAdd) return false;
    q1_ = Read();
    e1_ = q1_.eulerAngles();
    e0_ = relative ? e1_ + to_ : to_;
    q0_ = Quaternion::Euler(e0_);
    TakeStep();
    Write(q0_);
    return true;
}

void RotationTween::ApplyAt(int n, double progress) {
    const float eased = static_cast<float>(progress);
    switch (mode_) {
    case RotateMode::Fast: {
        // Loop 0 uses the captured ends as they are; incremental loop 2 runs from two steps past
        // the start to three.
        const Quaternion a = n == 0 ? q0_ : Turned(n);
        const Quaternion b = n == 0 ? q1_ : Turned(n + 1);
        Write(eased == 0.f ? a : (eased == 1.f ? b : Quaternion::SlerpUnclamped(a, b, eased)));
        return;
    }
    case RotateMode::FastBeyond360: {
        // From 0 to 720 about z, progress 0.25 gives 180 degrees, and incremental loop 1 runs from
        // 720 to 1440.
        const Vector3 step = e1_ - e0_;
        const Vector3 a = n == 0 ? e0_ : e0_ + step * static_cast<float>(n);
        const Vector3 b = n == 0 ? e1_ : e0_ + step * static_cast<float>(n + 1);
        Write(Quaternion::Euler(eased == 0.f ? a : (eased == 1.f ? b : a + (b - a) * eased)));
        return;
    }
    case RotateMode::WorldAxisAdd:
        // Multiplying on the left turns about the outer axes; the case below multiplies on the
        // right, about the object's own.
        Write(Quaternion::Euler(to_ * (static_cast<float>(n) + eased)) * q0_);
        return;
    case RotateMode::LocalAxisAdd:
        Write(q0_ * Quaternion::Euler(to_ * (static_cast<float>(n) + eased)));
        return;
    }
}

} // namespace eng
