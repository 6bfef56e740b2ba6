#pragma once
#include "engine/tween/Tween.h"

#include <memory>
#include <vector>

namespace eng {

// A timeline of tweens, intervals and callbacks played as one tween. Its ease (Linear by default) shapes the
// playhead; its loops replay the whole timeline (Incremental plays like Restart). A child's delay belongs to
// its place on the timeline; its start value is read when the playhead first reaches it. Callbacks run when
// the playhead passes them going forward. The sequence's own pause, delay and update mode rule; its children's
// are not used. Build the timeline before the sequence starts: once it has, adding is refused, and options set
// on a child after it was added do not move the others.
class TweenSequence : public Tween {
public:
    TweenSequence();

    // All return false (and log) when the tween cannot be added: it has started, is in another sequence, is
    // killed, or would nest the sequence in itself.
    bool Append(const std::shared_ptr<Tween>& tween);
    // At the start time of the last tween appended or inserted.
    bool Join(const std::shared_ptr<Tween>& tween);
    bool Insert(float at, const std::shared_ptr<Tween>& tween);
    bool Prepend(const std::shared_ptr<Tween>& tween);
    void AppendInterval(float seconds);
    void PrependInterval(float seconds);
    void AppendCallback(Callback cb);
    void InsertCallback(float at, Callback cb);

    bool HasTarget(const Object* target) const override;
    bool Contains(const Tween& tween) const;

protected:
    void ApplyAt(int increment, double eased) override;
    void OnLoopRestart() override { Rewind(); }
    void RewindValues() override { Rewind(); }
    void OnKilled(bool silent) override;

private:
    struct Entry {
        double at = 0; // where the child's own time 0 sits on the timeline
        std::shared_ptr<Tween> tween;
        Callback callback;
        double last = -1; // child time last applied
    };
    bool CanAdd(const std::shared_ptr<Tween>& tween, const char* what);
    bool CanEdit(const char* what) const;
    void Place(double at, const std::shared_ptr<Tween>& tween);
    void PlaceCallback(double at, Callback cb);
    void Shift(double by);
    void Seek(double head);
    void Rewind();

    std::vector<Entry> entries_; // sorted by start time; equal times keep insertion order
    double length_ = 0;
    double lastStart_ = 0;
    double head_ = -1; // playhead last applied; -1 before the first
    unsigned serial_ = 0;
};

} // namespace eng
