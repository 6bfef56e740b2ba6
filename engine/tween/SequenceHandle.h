#pragma once
#include "engine/tween/TweenHandle.h"

#include <memory>

namespace eng {

class TweenSequence;

// A handle to a sequence (see TweenSequence). Build the timeline first, then chain the options, which return
// a plain TweenHandle:
//   auto s = Tweens::Sequence();
//   s.Append(Tweens::Scale(t, 1.2f, 0.1f)).Append(Tweens::Scale(t, 1.f, 0.1f)).AppendCallback(done);
//   s.SetUpdate(true);
class SequenceHandle : public TweenHandle {
public:
    SequenceHandle() = default;
    explicit SequenceHandle(const std::shared_ptr<TweenSequence>& sequence);

    SequenceHandle Append(const TweenHandle& tween) const;
    SequenceHandle Join(const TweenHandle& tween) const;
    SequenceHandle Insert(float at, const TweenHandle& tween) const;
    SequenceHandle Prepend(const TweenHandle& tween) const;
    SequenceHandle AppendInterval(float seconds) const;
    SequenceHandle PrependInterval(float seconds) const;
    SequenceHandle AppendCallback(Callback cb) const;
    SequenceHandle InsertCallback(float at, Callback cb) const;
    // The timeline's length, one loop.
    float Duration() const;

private:
    std::shared_ptr<TweenSequence> sequence() const;
};

} // namespace eng
