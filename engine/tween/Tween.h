#pragma once
#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace eng {

class Object;
class TweenSequence;
class TweenSystem;

// One animation of a value over time, owned by the TweenSystem (or by the sequence it was put in) and
// reached through a TweenHandle.
//
// The clock starts once the delay has passed; that is also when the start value is read. Loops repeat the
// duration; the value lands exactly on the end value of the last loop, then OnComplete runs once and the tween
// is killed. An endless tween never completes on its own; a zero-length one ends at its first update whatever
// its loops. The default ease is OutQuad.
//
// Targets: a tween may name objects it animates. It stops silently (no callbacks) as soon as a guarded target
// is destroyed, and Tweens::Kill(target) finds it by any of them. A component target also names its game
// object. Inactive targets keep tweening.
class Tween {
public:
    using Callback = std::function<void()>;

    virtual ~Tween();
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    // Options. Delay, relative and From only matter before the tween starts.
    void SetDelay(float seconds);
    void SetEase(Ease ease);
    void SetEase(AnimationCurve curve);
    // Any negative count loops forever; 0 counts as 1.
    void SetLoops(int loops, LoopType type);
    void SetUnscaled(bool unscaled) { unscaled_ = unscaled; }
    void SetRelative(bool relative);
    // Swaps the ends now: the value jumps to `to` (or current + to) and runs back to its current value.
    void From(bool relative);
    void AddTarget(Object* target);

    void OnStart(Callback cb) { onStart_ = std::move(cb); }
    void OnUpdate(Callback cb) { onUpdate_ = std::move(cb); }
    void OnStepComplete(Callback cb) { onStepComplete_ = std::move(cb); }
    void OnComplete(Callback cb) { onComplete_ = std::move(cb); }
    void OnKill(Callback cb) { onKill_ = std::move(cb); }

    // Control. A tween inside a sequence is driven by the sequence and ignores these.
    void Pause();
    void Play();
    // Back to the start value and through the delay again; OnStart does not run again.
    void Restart();
    // Jumps to the end value (an endless tween to the end of its current loop), runs OnComplete, and kills.
    void Complete();
    void Kill(bool complete = false);

    // Advances by one frame's time; called by the tween system.
    void Advance(float dt);

    bool active() const { return !killed_; }
    bool playing() const { return !killed_ && playing_; }
    bool started() const { return started_; }
    bool nested() const { return nested_; }
    bool unscaled() const { return unscaled_; }
    float delay() const { return static_cast<float>(delay_); }
    float duration() const { return static_cast<float>(duration_); }
    int loops() const { return loops_; }
    LoopType loopType() const { return loopType_; }
    Ease ease() const { return ease_; }
    bool relative() const { return relative_; }
    // Time since the start (delay excluded), and the loops finished so far.
    double elapsed() const { return elapsed_; }
    int completedLoops() const;
    // Duration times loops; infinity when endless.
    double fullDuration() const;
    virtual bool HasTarget(const Object* target) const;

protected:
    explicit Tween(float duration);

    // True while every guarded target lives.
    virtual bool Alive() const;
    // Reads the start value when the tween starts.
    virtual void Capture() {}
    // Reads the current value as the end and sets the start; false when the kind of tween cannot.
    virtual bool CaptureFrom(bool relative);
    // Writes the value at eased progress `eased` of loop `increment` (always 0 unless the loops are incremental).
    // Exactly 0 and 1 at the ends of a loop; Linear progress keeps double precision for long sequences.
    virtual void ApplyAt(int increment, double eased) = 0;
    // At each loop end that is not a yoyo turn.
    virtual void OnLoopRestart() {}
    // Puts the value back at the start (Restart).
    virtual void RewindValues();
    // After the tween is killed; silent when its target went away.
    virtual void OnKilled(bool /*silent*/) {}

    void SetDuration(double seconds) { duration_ = seconds; }
    bool killed() const { return killed_; }
    static void Fire(const Callback& cb);

private:
    friend class TweenSequence;
    void Start();
    void MoveTo(double t);
    void Render(int loop, double fraction);
    void Finish();
    void KillNow(bool silent);
    // Driven by a sequence: time t of this tween's own span.
    void SeekNested(double t);
    // Driven by a sequence: back to the start value and the start of the clock.
    void RewindNested();
    bool RefuseNested(const char* what) const;

    double duration_ = 0;
    double delay_ = 0;
    double delayElapsed_ = 0;
    double elapsed_ = 0;
    int loops_ = 1;
    int loop_ = 0;
    LoopType loopType_ = LoopType::Restart;
    Ease ease_ = Ease::OutQuad;
    std::optional<AnimationCurve> curve_;
    bool unscaled_ = false;
    bool relative_ = false;
    bool captured_ = false;
    bool delayDone_ = false;
    bool started_ = false;
    bool rendered_ = false;
    bool playing_ = true;
    bool killed_ = false;
    bool nested_ = false;
    bool completeFired_ = false;
    bool completing_ = false;

    std::vector<Ref<Object>> targets_;
    std::vector<Ref<Object>> guards_;
    Callback onStart_, onUpdate_, onStepComplete_, onComplete_, onKill_;
};

} // namespace eng
