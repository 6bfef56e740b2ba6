/*
 * Forwards timeline edits to the sequence behind a weak handle. Each edit locks the sequence for
 * the length of the call and returns a copy of the handle, which refers to the same sequence, so a
 * chain carries on even when an edit was refused.
 */
#include "engine/tween/SequenceHandle.h"

#include "engine/core/Log.h"
#include "engine/tween/TweenSequence.h"

namespace eng {

SequenceHandle::SequenceHandle(const std::shared_ptr<TweenSequence>& sequence) : TweenHandle(sequence) {}

// An empty handle warns here just like an ended one. The static cast relies on the constructor,
// which accepts nothing but a TweenSequence.
std::shared_ptr<TweenSequence> SequenceHandle::sequence() const {
    auto t = lock();
    if (!t) Log::Warning("SequenceHandle: the sequence has ended");
    return std::static_pointer_cast<TweenSequence>(t);
}

SequenceHandle SequenceHandle::Append(const TweenHandle& tween) const {
    // A tween that has ended locks to null; the sequence then refuses it with a warning.
    if (auto s = sequence()) s->Append(tween.lock());
    return *this;
}

SequenceHandle SequenceHandle::Join(const TweenHandle& tween) const {
    if (auto s = sequence()) s->Join(tween.lock());
    return *this;
}

SequenceHandle SequenceHandle::Insert(float at, const TweenHandle& tween) const {
    if (auto s = sequence()) s->Insert(at, tween.lock());
    return *this;
}

SequenceHandle SequenceHandle::Prepend(const TweenHandle& tween) const {
    if (auto s = sequence()) s->Prepend(tween.lock());
    return *this;
}

SequenceHandle SequenceHandle::AppendInterval(float seconds) const {
    if (auto s = sequence()) s->AppendInterval(seconds);
    return *this;
}

SequenceHandle SequenceHandle::PrependInterval(float seconds) const {
    if (auto s = sequence()) s->PrependInterval(seconds);
    return *this;
}

SequenceHandle SequenceHandle::AppendCallback(Callback cb) const {
    if (auto s = sequence()) s->AppendCallback(std::move(cb));
    return *this;
}

SequenceHandle SequenceHandle::InsertCallback(float at, Callback cb) const {
    if (auto s = sequence()) s->InsertCallback(at, std::move(cb));
    return *this;
}

// Uses lock() directly, so asking an ended sequence gives 0 without a warning.
float SequenceHandle::Duration() const {
    auto t = lock();
    return t ? t->duration() : 0.f;
}

} // namespace eng
