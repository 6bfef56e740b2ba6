/*
 * Runs the clock of one animation and turns time into eased progress for the derived class to
 * apply. Advance uses up the delay, Start captures the start value, MoveTo works out the loop and
 * the position in it, and Render eases that and calls ApplyAt; Finish ends the tween. Callbacks
 * and a lost target can kill the tween at many of these steps, so the code checks killed_ again
 * before going on.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Easing.h"

#include <cmath>
#include <limits>

namespace eng {

Tween::Tween(float duration) {
    // Written as a negated test so that NaN is caught along with negative values.
    if (!(duration >= 0.f)) {
        Log::Warning("Tween: duration ", duration, " is not a length of time; using 0");
        duration = 0.f;
    }
    duration_ = duration;
}

Tween::~Tween() = default;

void Tween::Fire(const Callback& cb) {
    if (!cb) return;
    Callback call = cb; // the callback may replace itself
    call();
}

void Tween::SetDelay(float seconds) {
    if (!(seconds >= 0.f)) {
        Log::Warning("Tween: delay ", seconds, " is not a length of time; using 0");
        seconds = 0.f;
    }
    delay_ = seconds;
}

void Tween::SetEase(Ease ease) {
    ease_ = ease;
    // Render prefers a curve over ease_, so an old curve has to go for the new ease to show.
    curve_.reset();
}

void Tween::SetEase(AnimationCurve curve) {
    curve_ = std::move(curve);
}

void Tween::SetLoops(int loops, LoopType type) {
    loops_ = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
    loopType_ = type;
}

void Tween::SetRelative(bool relative) {
    if (captured_) {
        Log::Warning("Tween: SetRelative after the start value was taken has no effect");
        return;
    }
    relative_ = relative;
}

void Tween::From(bool relative) {
    if (captured_) {
        Log::Warning("Tween: From after the start value was taken has no effect");
        return;
    }
    if (!Alive()) return;
    if (!CaptureFrom(relative)) {
        Log::Warning("Tween: this kind of tween cannot run From its target value");
        return;
    }
    // Start skips Capture once this is set, which keeps the swapped ends.
    captured_ = true;
}

bool Tween::CaptureFrom(bool) {
    return false;
}

// targets_ is what HasTarget searches, and guards_ is what Alive watches. A component's game
// object goes into targets_ alone.
void Tween::AddTarget(Object* target) {
    if (!target) return;
    targets_.emplace_back(target);
    guards_.emplace_back(target);
    if (auto* c = dynamic_cast<Component*>(target)) targets_.emplace_back(&c->gameObject());
}

bool Tween::HasTarget(const Object* target) const {
    if (!target) return false;
    for (const Ref<Object>& t : targets_)
        if (t.get() == target) return true;
    return false;
}

bool Tween::Alive() const {
    for (const Ref<Object>& g : guards_)
        if (!g) return false;
    return true;
}

int Tween::completedLoops() const {
    // loop_ stays at the last index after completion: a tween of 3 loops ends with loop_ 2 but
    // reports 3.
    if (completeFired_ && loops_ > 0) return loops_;
    return loop_;
}

double Tween::fullDuration() const {
    return loops_ < 0 ? std::numeric_limits<double>::infinity() : duration_ * loops_;
}

bool Tween::RefuseNested(const char* what) const {
    if (!nested_) return false;
    Log::Warning("Tween: ", what, " on a tween inside a sequence is ignored; control the sequence");
    return true;
}

void Tween::Pause() {
    if (killed_ || RefuseNested("Pause")) return;
    playing_ = false;
}

void Tween::Play() {
    if (killed_ || RefuseNested("Play")) return;
    playing_ = true;
}

// started_ and captured_ stay set, so the next run reuses the captured start value. The rewind
// writes to the target and can find it gone, which kills the tween.
void Tween::Restart() {
    if (killed_ || RefuseNested("Restart")) return;
    if (started_) {
        RewindValues();
        if (killed_) return;
    }
    elapsed_ = 0;
    loop_ = 0;
    delayElapsed_ = 0;
    delayDone_ = false;
    rendered_ = false;
    completeFired_ = false;
    playing_ = true;
}

void Tween::RewindValues() {
    Render(0, 0.0);
}

void Tween::Complete() {
    // A callback of the completion asking for it again is already being served.
    if (killed_ || completing_ || RefuseNested("Complete")) return;
    completing_ = true;
    delayDone_ = true;
    if (!started_) Start();
    if (!killed_) {
        // Makes the total finite: an endless tween in loop index 2 becomes one of 3 loops and ends
        // at 3 durations.
        if (loops_ < 0) loops_ = loop_ + 1;
        MoveTo(fullDuration());
    }
    completing_ = false;
}

// Complete normally kills through Finish, so KillNow runs here when no completion was asked for or
// it left the tween alive. A plain Kill from a completion callback still takes effect at once.
void Tween::Kill(bool complete) {
    if (killed_ || RefuseNested("Kill") || (complete && completing_)) return;
    if (complete) Complete();
    if (!killed_) KillNow(false);
}

void Tween::KillNow(bool silent) {
    // Set before the hook and the callback, so a control call made from either returns at once.
    killed_ = true;
    playing_ = false;
    OnKilled(silent);
    if (!silent) Fire(onKill_);
}

void Tween::Advance(float dt) {
    if (killed_ || !playing_ || nested_) return;
    double left = dt > 0.f ? dt : 0.0;
    if (!delayDone_) {
        delayElapsed_ += left;
        if (delayElapsed_ < delay_) return;
        // Time beyond the delay goes to the animation: with a delay of 0.5 and 0.4 already waited,
        // a dt of 0.2 leaves 0.1.
        left = delayElapsed_ - delay_;
        delayDone_ = true;
    }
    if (!started_) {
        Start();
        if (killed_) return;
    }
    // The first update renders even with no time left, so the start value is written; after that a
    // zero step does nothing.
    if (left <= 0 && rendered_) return;
    MoveTo(elapsed_ + left);
}

void Tween::Start() {
    started_ = true;
    if (!captured_) {
        if (!Alive()) {
            KillNow(true);
            return;
        }
        Capture();
        captured_ = true;
    }
    Fire(onStart_);
}

// Takes no account of the delay, because the sequence has already added it to the child's place on
// the timeline.
void Tween::SeekNested(double t) {
    if (killed_) return;
    if (!started_) {
        Start();
        if (killed_) return;
    }
    MoveTo(t);
}

void Tween::RewindNested() {
    if (killed_ || !started_) return;
    RewindValues();
    elapsed_ = 0;
    loop_ = 0;
    rendered_ = false;
    completeFired_ = false;
}

void Tween::MoveTo(double t) {
    if (!(t > 0)) t = 0;
    const bool endless = loops_ < 0;
    // Renders the last loop's index so that the loop type still counts: a yoyo of 2 loops has last
    // = 1, an odd loop, and lands on its start value.
    if (duration_ <= 0) {
        // Nothing to interpolate: a zero-length tween ends at once, whatever its loops.
        const int last = endless ? 0 : loops_ - 1;
        loop_ = last;
        elapsed_ = 0;
        Render(last, 1.0);
        if (killed_) return;
        rendered_ = true;
        Fire(onUpdate_);
        if (killed_) return;
        if (!completeFired_) Fire(onStepComplete_);
        if (killed_) return;
        if (endless) loops_ = 1;
        Finish();
        return;
    }
    const double total = fullDuration();
    const bool done = t >= total;
    if (done) t = total;
    // With duration 2 and 3 loops, t = 5 gives loop 2 at fraction 0.5. At t = 6 the floor would
    // give loop 3, so the done case stays on loop 2 at fraction 1.
    const int target = done ? loops_ - 1 : static_cast<int>(std::floor(t / duration_));
    // Each loop passed ends on its exact end value before the next begins.
    for (int l = loop_; l < target; ++l) {
        Render(l, 1.0);
        if (killed_) return;
        loop_ = l + 1;
        Fire(onStepComplete_);
        if (killed_) return;
        // A yoyo loop carries on from where the last one ended, so there is nothing to restart.
        if (loopType_ != LoopType::Yoyo) {
            OnLoopRestart();
            if (killed_) return;
        }
    }
    loop_ = target;
    elapsed_ = t;
    // A yoyo sequence can move a finished child back; clearing the flag lets it complete again on
    // the next way forward.
    if (!done) completeFired_ = false;
    Render(target, done ? 1.0 : (t - target * duration_) / duration_);
    if (killed_) return;
    rendered_ = true;
    Fire(onUpdate_);
    if (killed_ || !done || completeFired_) return;
    Fire(onStepComplete_);
    if (killed_) return;
    Finish();
}

// Checks the targets before each write. On odd yoyo loops the fraction is mirrored before easing,
// so 0.25 becomes 0.75 and the way back retraces the same curve.
void Tween::Render(int loop, double fraction) {
    if (!Alive()) {
        KillNow(true);
        return;
    }
    if (loopType_ == LoopType::Yoyo && (loop & 1)) fraction = 1.0 - fraction;
    const float f = static_cast<float>(fraction);
    double eased = fraction;
    if (curve_)
        eased = curve_->Evaluate(f);
    else if (ease_ != Ease::Linear)
        eased = Easing::Evaluate(ease_, f);
    ApplyAt(loopType_ == LoopType::Incremental ? loop : 0, eased);
}

void Tween::Finish() {
    // Set before the callback so that completedLoops() already gives the full count inside
    // OnComplete.
    completeFired_ = true;
    Fire(onComplete_);
    // Inside a sequence the tween stays, to be rewound when the sequence loops.
    if (!killed_ && !nested_) KillNow(false);
}

} // namespace eng
