#pragma once
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/tween/RotateMode.h"
#include "engine/tween/Tween.h"

namespace eng {

class Transform;

// Turns a transform's world or local rotation towards Euler angles, read as the mode says.
class RotationTween : public Tween {
public:
    RotationTween(Transform& target, const Vector3& euler, float duration, RotateMode mode, bool local);

protected:
    void Capture() override;
    bool CaptureFrom(bool relative) override;
    void ApplyAt(int increment, double eased) override;

private:
    Quaternion Read() const;
    void Write(const Quaternion& q) const;
    void TakeStep();
    // The Fast turn repeated n times from the start.
    Quaternion Turned(int n) const;

    Ref<Transform> target_;
    Vector3 to_;
    RotateMode mode_;
    bool local_;
    Quaternion q0_, q1_;
    Vector3 e0_, e1_;
    float stepAngle_ = 0.f;
    Vector3 stepAxis_ = Vector3::right();
};

} // namespace eng
