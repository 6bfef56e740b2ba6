#pragma once
#include "engine/math/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"

#include <functional>
#include <memory>

namespace eng {

class Object;
class Tween;

// A weak handle to a tween: it reads inactive once the tween has completed or been killed (or its engine has
// gone), and every call on an inactive handle does nothing. Options chain:
//   Tweens::Move(t, to, 1.f).SetEase(Ease::OutBack).SetDelay(0.2f).OnComplete([] { ... });
class TweenHandle {
public:
    using Callback = std::function<void()>;

    TweenHandle() = default;
    explicit TweenHandle(const std::shared_ptr<Tween>& tween) : tween_(tween) {}

    TweenHandle SetDelay(float seconds) const;
    TweenHandle SetEase(Ease ease) const;
    // The curve maps progress in [0, 1] to eased progress.
    TweenHandle SetEase(const AnimationCurve& curve) const;
    // loops < 0 repeats forever.
    TweenHandle SetLoops(int loops, LoopType type = LoopType::Restart) const;
    // True runs on unscaled time, so it plays while the time scale is 0.
    TweenHandle SetUpdate(bool unscaled) const;
    TweenHandle SetUnscaled(bool unscaled = true) const { return SetUpdate(unscaled); }
    // The end value is an offset from the start value.
    TweenHandle SetRelative(bool relative = true) const;
    // Runs from the given value to the current one; the value jumps there now.
    TweenHandle From(bool relative = false) const;
    // One more object for Tweens::Kill(target); the tween also stops when it is destroyed.
    TweenHandle SetTarget(Object* target) const;

    TweenHandle OnStart(Callback cb) const;
    TweenHandle OnUpdate(Callback cb) const;
    // At the end of every loop, the last included.
    TweenHandle OnStepComplete(Callback cb) const;
    TweenHandle OnComplete(Callback cb) const;
    // Whenever the tween goes, completed or killed; not when it stops because its target was destroyed.
    TweenHandle OnKill(Callback cb) const;

    TweenHandle Pause() const;
    TweenHandle Play() const;
    TweenHandle Restart() const;
    void Complete() const;
    // With complete, jumps to the end value and runs OnComplete first.
    void Kill(bool complete = false) const;

    bool IsActive() const;
    bool IsPlaying() const;
    int CompletedLoops() const;
    float Elapsed() const;
    explicit operator bool() const { return IsActive(); }
    bool operator==(const TweenHandle& other) const { return lock() == other.lock(); }

protected:
    friend class SequenceHandle;
    // The tween while it is active, else null.
    std::shared_ptr<Tween> lock() const;

private:
    std::weak_ptr<Tween> tween_;
};

} // namespace eng
