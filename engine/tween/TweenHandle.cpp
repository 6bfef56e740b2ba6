/*
 * Passes calls on to a tween that is held weakly, so a handle does not keep its tween alive. Every
 * call goes through lock(), which treats an expired tween and a killed one alike: commands do
 * nothing and queries return false or 0. The chaining calls return a copy that points to the same
 * tween.
 */
#include "engine/tween/TweenHandle.h"

#include "engine/tween/Tween.h"

namespace eng {

// The returned pointer holds the tween for the whole call, so a callback that makes its owner drop
// it cannot destroy it midway.
std::shared_ptr<Tween> TweenHandle::lock() const {
    auto t = tween_.lock();
    return t && t->active() ? t : nullptr;
}

TweenHandle TweenHandle::SetDelay(float seconds) const {
    if (auto t = lock()) t->SetDelay(seconds);
    return *this;
}

TweenHandle TweenHandle::SetEase(Ease ease) const {
    if (auto t = lock()) t->SetEase(ease);
    return *this;
}

TweenHandle TweenHandle::SetEase(const AnimationCurve& curve) const {
    if (auto t = lock()) t->SetEase(curve);
    return *this;
}

TweenHandle TweenHandle::SetLoops(int loops, LoopType type) const {
    if (auto t = lock()) t->SetLoops(loops, type);
    return *this;
}

TweenHandle TweenHandle::SetUpdate(bool unscaled) const {
    if (auto t = lock()) t->SetUnscaled(unscaled);
    return *this;
}

TweenHandle TweenHandle::SetRelative(bool relative) const {
    if (auto t = lock()) t->SetRelative(relative);
    return *this;
}

TweenHandle TweenHandle::From(bool relative) const {
    if (auto t = lock()) t->From(relative);
    return *this;
}

// Adds to the targets already named; it does not replace them.
TweenHandle TweenHandle::SetTarget(Object* target) const {
    if (auto t = lock()) t->AddTarget(target);
    return *this;
}

TweenHandle TweenHandle::OnStart(Callback cb) const {
    if (auto t = lock()) t->OnStart(std::move(cb));
    return *this;
}

TweenHandle TweenHandle::OnUpdate(Callback cb) const {
    if (auto t = lock()) t->OnUpdate(std::move(cb));
    return *this;
}

TweenHandle TweenHandle::OnStepComplete(Callback cb) const {
    if (auto t = lock()) t->OnStepComplete(std::move(cb));
    return *this;
}

TweenHandle TweenHandle::OnComplete(Callback cb) const {
    if (auto t = lock()) t->OnComplete(std::move(cb));
    return *this;
}

TweenHandle TweenHandle::OnKill(Callback cb) const {
    if (auto t = lock()) t->OnKill(std::move(cb));
    return *this;
}

TweenHandle TweenHandle::Pause() const {
    if (auto t = lock()) t->Pause();
    return *this;
}

TweenHandle TweenHandle::Play() const {
    if (auto t = lock()) t->Play();
    return *this;
}

// A completed tween outside a sequence has been killed, so it cannot be restarted through its
// handle.
TweenHandle TweenHandle::Restart() const {
    if (auto t = lock()) t->Restart();
    return *this;
}

void TweenHandle::Complete() const {
    if (auto t = lock()) t->Complete();
}

void TweenHandle::Kill(bool complete) const {
    if (auto t = lock()) t->Kill(complete);
}

// A paused tween, or one still waiting out its delay, counts as active.
bool TweenHandle::IsActive() const {
    return lock() != nullptr;
}

bool TweenHandle::IsPlaying() const {
    auto t = lock();
    return t && t->playing();
}

// Inside OnComplete the tween is still active and this gives the full count; by the time OnKill
// runs it gives 0.
int TweenHandle::CompletedLoops() const {
    auto t = lock();
    return t ? t->completedLoops() : 0;
}

// A result of 0 can mean a tween that has ended, one still in its delay or one that has just
// begun.
float TweenHandle::Elapsed() const {
    auto t = lock();
    return t ? static_cast<float>(t->elapsed()) : 0.f;
}

} // namespace eng
