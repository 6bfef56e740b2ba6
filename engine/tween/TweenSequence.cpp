/*
 * Plays child tweens and callbacks from a list of entries sorted by start time. The building calls
 * check the edit, place an entry and keep the base class's duration equal to length_. Once
 * running, the base clock calls ApplyAt, which turns progress into a playhead position, and Seek
 * brings the children to it. Every Seek and Rewind raises serial_, so an outer pass can tell that
 * a callback started another one and stop.
 */
#include "engine/tween/TweenSequence.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>

namespace eng {

TweenSequence::TweenSequence() : Tween(0.f) {
    // The base default is OutQuad, which would bend the whole timeline; linear progress makes the
    // playhead follow the clock.
    SetEase(Ease::Linear);
}

bool TweenSequence::CanEdit(const char* what) const {
    // Start sets started_ before the first seek, so entries_ cannot grow while Seek holds
    // references into it.
    if (killed() || started()) {
        Log::Warning("TweenSequence: ", what, " after the sequence started is ignored");
        return false;
    }
    return true;
}

// The null test has to come first, as the later ones dereference the tween. Refusing a sequence
// that holds this one keeps the nesting free of cycles, which the recursive searches rely on.
bool TweenSequence::CanAdd(const std::shared_ptr<Tween>& tween, const char* what) {
    if (!CanEdit(what)) return false;
    const char* why = nullptr;
    if (!tween)
        why = "no tween (a handle whose tween has ended?)";
    else if (tween.get() == this)
        why = "the sequence itself";
    else if (!tween->active())
        why = "a killed tween";
    else if (tween->nested())
        why = "a tween already in a sequence";
    else if (tween->started())
        why = "a tween that has started";
    else if (auto* seq = dynamic_cast<TweenSequence*>(tween.get()); seq && seq->Contains(*this))
        why = "a sequence that holds this one";
    if (why) {
        Log::Warning("TweenSequence: ", what, " of ", why, " is refused");
        return false;
    }
    // An endless child would make length_ infinite.
    if (tween->loops() < 0) {
        Log::Warning("TweenSequence: an endless tween plays one loop inside a sequence");
        tween->SetLoops(1, tween->loopType());
    }
    return true;
}

// With at = 1, a delay of 0.5 and a duration of 2, the entry starts at 1.5 and the length becomes
// at least 3.5. lastStart_ keeps the 1, so a joined tween lines up with the slot and not with the
// end of the delay.
void TweenSequence::Place(double at, const std::shared_ptr<Tween>& tween) {
    tween->nested_ = true;
    lastStart_ = at;
    Entry e;
    e.at = at + tween->delay();
    e.tween = tween;
    // upper_bound inserts after entries of equal time, so these run in the order they were added.
    auto pos = std::upper_bound(entries_.begin(), entries_.end(), e.at,
                                [](double t, const Entry& other) { return t < other.at; });
    entries_.insert(pos, std::move(e));
    length_ = std::max(length_, at + tween->delay() + tween->fullDuration());
    SetDuration(length_);
}

// Leaves lastStart_ alone, so a Join after a callback still lines up with the last tween placed.
void TweenSequence::PlaceCallback(double at, Callback cb) {
    Entry e;
    e.at = at;
    e.callback = std::move(cb);
    auto pos = std::upper_bound(entries_.begin(), entries_.end(), e.at,
                                [](double t, const Entry& other) { return t < other.at; });
    entries_.insert(pos, std::move(e));
    length_ = std::max(length_, at);
    SetDuration(length_);
}

void TweenSequence::Shift(double by) {
    for (Entry& e : entries_)
        e.at += by;
    length_ += by;
    lastStart_ = 0;
    SetDuration(length_);
}

bool TweenSequence::Append(const std::shared_ptr<Tween>& tween) {
    if (!CanAdd(tween, "Append")) return false;
    Place(length_, tween);
    return true;
}

bool TweenSequence::Join(const std::shared_ptr<Tween>& tween) {
    if (!CanAdd(tween, "Join")) return false;
    Place(lastStart_, tween);
    return true;
}

bool TweenSequence::Insert(float at, const std::shared_ptr<Tween>& tween) {
    if (!CanAdd(tween, "Insert")) return false;
    Place(std::max(0.0, static_cast<double>(at)), tween);
    return true;
}

bool TweenSequence::Prepend(const std::shared_ptr<Tween>& tween) {
    if (!CanAdd(tween, "Prepend")) return false;
    // Opens a gap of exactly the child's span: a delay of 0.5 and 2 loops of 1 second move
    // everything by 2.5. CanAdd has to run first, since it makes an endless child finite.
    Shift(tween->delay() + tween->fullDuration());
    Place(0, tween);
    return true;
}

void TweenSequence::AppendInterval(float seconds) {
    if (!CanEdit("AppendInterval") || !(seconds > 0.f)) return;
    length_ += seconds;
    SetDuration(length_);
}

void TweenSequence::PrependInterval(float seconds) {
    if (!CanEdit("PrependInterval") || !(seconds > 0.f)) return;
    Shift(seconds);
}

void TweenSequence::AppendCallback(Callback cb) {
    if (!CanEdit("AppendCallback") || !cb) return;
    PlaceCallback(length_, std::move(cb));
}

void TweenSequence::InsertCallback(float at, Callback cb) {
    if (!CanEdit("InsertCallback") || !cb) return;
    PlaceCallback(std::max(0.0, static_cast<double>(at)), std::move(cb));
}

bool TweenSequence::HasTarget(const Object* target) const {
    if (Tween::HasTarget(target)) return true;
    for (const Entry& e : entries_)
        if (e.tween && e.tween->HasTarget(target)) return true;
    return false;
}

bool TweenSequence::Contains(const Tween& tween) const {
    for (const Entry& e : entries_) {
        if (!e.tween) continue;
        if (e.tween.get() == &tween) return true;
        if (auto* seq = dynamic_cast<const TweenSequence*>(e.tween.get()); seq && seq->Contains(tween)) return true;
    }
    return false;
}

void TweenSequence::ApplyAt(int, double eased) {
    // Progress 0.25 on an 8 second timeline puts the playhead at 2.
    Seek(eased == 1.0 ? length_ : length_ * eased);
}

void TweenSequence::Seek(double head) {
    // A callback may restart, complete or kill the sequence; then this pass is stale and stops.
    const unsigned serial = ++serial_;
    if (head >= head_) {
        for (size_t i = 0; i < entries_.size(); ++i) {
            Entry& e = entries_[i];
            if (e.callback) {
                // The range leaves out the old position and includes the new one, so a callback at
                // 1.5 runs when the playhead reaches 1.5 and not again on the next step.
                if (head_ < e.at && e.at <= head) {
                    head_ = e.at; // a nested pass from here on does not run it twice
                    Fire(e.callback);
                    if (killed() || serial != serial_) return;
                }
                continue;
            }
            Tween& child = *e.tween;
            if (!child.active()) continue;
            double local = head - e.at;
            if (local < 0) continue; // not reached yet; after a rewind it already sits at its start
            // A long frame may pass the child's end: a child at 1 lasting 2 gets local 2 when the
            // playhead is at 4. Later frames give 2 again and are skipped, so a finished child
            // does not overwrite a later one on the same target.
            local = std::min(local, child.fullDuration());
            if (local == e.last) continue;
            e.last = local;
            child.SeekNested(local);
            if (killed() || serial != serial_) return;
        }
    } else {
        // Backwards (a yoyo turn): later children first, so earlier ones have the last word.
        for (size_t i = entries_.size(); i-- > 0;) {
            Entry& e = entries_[i];
            // Seeking a child that has not started would start it and capture its start value on
            // the way back. Callbacks do not run backwards.
            if (e.callback || !e.tween->active() || !e.tween->started()) continue;
            const double local = std::clamp(head - e.at, 0.0, e.tween->fullDuration());
            if (local == e.last) continue;
            e.last = local;
            e.tween->SeekNested(local);
            if (killed() || serial != serial_) return;
        }
    }
    head_ = head;
}

void TweenSequence::Rewind() {
    const unsigned serial = ++serial_;
    // Below any valid time, so a callback at 0 falls inside the range again on the next pass.
    head_ = -1;
    // Goes from last to first so that the earliest child writes last: after moves from 0 to 5 and
    // from 5 to 8, the rewind writes 5 and then 0.
    for (size_t i = entries_.size(); i-- > 0;) {
        Entry& e = entries_[i];
        if (e.callback) continue;
        e.last = -1;
        e.tween->RewindNested();
        if (killed() || serial != serial_) return;
    }
}

void TweenSequence::OnKilled(bool silent) {
    for (Entry& e : entries_) {
        if (!e.tween || e.tween->killed_) continue;
        // Kill is refused for nested tweens, so this calls KillNow directly. The children's OnKill
        // callbacks run before the sequence's own.
        e.tween->KillNow(silent);
    }
}

} // namespace eng
