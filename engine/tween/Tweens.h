#pragma once
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/RotateMode.h"
#include "engine/tween/SequenceHandle.h"
#include "engine/tween/TweenHandle.h"

#include <functional>

namespace eng {

class Object;
class RectTransform;
class Transform;

// Makes tweens and finds them by target. Every tween plays at once (after its delay) in the engine that is
// current; with no engine, nothing is made and an error is logged. The default ease is OutQuad (Linear for
// sequences).
//
// Targets: a tween on a Transform names the transform and its game object, so Kill(&go) and
// Kill(&go->transform()) both stop it; it stops silently when the transform is destroyed. The getter/setter
// tweens (To, Color, Fade) name the optional `target` (a component target names its game object too); pass
// the object the setter writes to, so the tween stops when it is destroyed. A tween on another object, a
// child included, is never touched by Kill(target).
class Tweens {
public:
    static TweenHandle Move(Transform& t, const Vector3& to, float duration);
    static TweenHandle MoveX(Transform& t, float to, float duration);
    static TweenHandle MoveY(Transform& t, float to, float duration);
    static TweenHandle MoveZ(Transform& t, float to, float duration);
    static TweenHandle MoveLocal(Transform& t, const Vector3& to, float duration);
    static TweenHandle MoveLocalX(Transform& t, float to, float duration);
    static TweenHandle MoveLocalY(Transform& t, float to, float duration);
    static TweenHandle MoveLocalZ(Transform& t, float to, float duration);
    static TweenHandle MoveAnchored(RectTransform& t, const Vector2& to, float duration);
    static TweenHandle MoveAnchoredX(RectTransform& t, float to, float duration);
    static TweenHandle MoveAnchoredY(RectTransform& t, float to, float duration);

    // Euler angles in degrees, read as the mode says.
    static TweenHandle Rotate(Transform& t, const Vector3& euler, float duration, RotateMode mode = RotateMode::Fast);
    static TweenHandle RotateLocal(Transform& t, const Vector3& euler, float duration,
                                   RotateMode mode = RotateMode::Fast);

    // Local scale.
    static TweenHandle Scale(Transform& t, const Vector3& to, float duration);
    static TweenHandle Scale(Transform& t, float to, float duration);
    static TweenHandle ScaleX(Transform& t, float to, float duration);
    static TweenHandle ScaleY(Transform& t, float to, float duration);
    static TweenHandle ScaleZ(Transform& t, float to, float duration);

    // Any colour through its getter and setter.
    static TweenHandle Color(std::function<eng::Color()> get, std::function<void(eng::Color)> set, const eng::Color& to,
                             float duration, Object* target = nullptr);
    // Only the alpha; the other channels are read afresh at every step.
    static TweenHandle Fade(std::function<eng::Color()> get, std::function<void(eng::Color)> set, float alpha,
                            float duration, Object* target = nullptr);

    static TweenHandle To(std::function<float()> get, std::function<void(float)> set, float to, float duration,
                          Object* target = nullptr);
    static TweenHandle To(std::function<Vector2()> get, std::function<void(Vector2)> set, const Vector2& to,
                          float duration, Object* target = nullptr);
    static TweenHandle To(std::function<Vector3()> get, std::function<void(Vector3)> set, const Vector3& to,
                          float duration, Object* target = nullptr);
    static TweenHandle To(std::function<eng::Color()> get, std::function<void(eng::Color)> set, const eng::Color& to,
                          float duration, Object* target = nullptr);

    // An empty sequence, playing as soon as it is built (see TweenSequence).
    static SequenceHandle Sequence();

    // Kills every tween of the target; returns how many. With complete, each jumps to its end and runs
    // OnComplete first.
    static int Kill(Object* target, bool complete = false);
    static int KillAll(bool complete = false);
    static int Pause(Object* target);
    static int Play(Object* target);
    static bool IsTweening(Object* target);
    static int ActiveCount();
};

} // namespace eng
