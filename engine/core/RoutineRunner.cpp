/*
 * Runs coroutines in steps. Start adds an entry and resumes it at once; inside the coroutine a
 * wait calls Suspend, which records on the current entry where and when to go on. Tick and
 * TickEndOfFrame later resume the entries whose wait is over. Stopping marks an entry dead and
 * frees its frame as soon as it is not executing, while Sweep removes dead entries once no resume
 * is in progress.
 */
#include "engine/core/RoutineRunner.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <exception>

namespace eng {

RoutineRunner::Entry* RoutineRunner::current_ = nullptr;

// The exception is logged and goes no further. The coroutine then reaches its final suspend, so a
// routine awaiting it continues as if it had ended normally.
void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error("routine ended by an exception: ", e.what());
    } catch (...) {
        Log::Error("routine ended by an exception");
    }
}

RoutineRunner::~RoutineRunner() {
    Clear();
}

uint64_t RoutineRunner::Start(Behaviour* owner, Routine routine) {
    if (!routine.valid() || routine.done()) return 0;
    auto e = std::make_unique<Entry>();
    e->id = nextId_++;
    e->owner = owner;
    e->ownerRaw = owner;
    e->resumeAt = routine.handle();
    e->root = std::move(routine);
    Entry& ref = *e;
    // Listed before the first resume, so the routine can be found while it runs. Entries are held
    // by pointer, so `ref` stays valid if a nested Start grows the vector.
    entries_.push_back(std::move(e));
    Resume(ref);
    if (ref.dead) {
        const uint64_t id = ref.id;
        if (depth_ == 0) Sweep();
        (void)id;
        return 0;
    }
    return ref.id;
}

void RoutineRunner::Kill(Entry& e) {
    if (e.dead && !e.root.valid()) return;
    e.dead = true;
    // A frame must not be destroyed while its code is executing. The dead flag stays set, and
    // Resume calls Kill again when control returns.
    if (e.running) return; // ends at its next wait
    Routine doomed = std::move(e.root);
    e.resumeAt = {};
    // `doomed` destroys the coroutine frame here; its locals' destructors may stop others.
}

void RoutineRunner::Stop(const Behaviour& owner, uint64_t id) {
    for (auto& e : entries_)
        if (e->id == id) {
            if (!e->dead && e->ownerRaw == &owner) Kill(*e);
            return;
        }
}

void RoutineRunner::StopAll(const Behaviour* owner) {
    for (size_t i = 0; i < entries_.size(); ++i) {
        Entry& e = *entries_[i];
        // Compares the raw address, which still matches when the owner's handle already reads
        // null.
        if (e.ownerRaw == owner && !e.dead) Kill(e);
    }
}

bool RoutineRunner::IsRunning(uint64_t id) const {
    for (auto& e : entries_)
        if (e->id == id) return !e->dead;
    return false;
}

size_t RoutineRunner::Count() const {
    size_t n = 0;
    for (auto& e : entries_)
        n += e->dead ? 0 : 1;
    return n;
}

bool RoutineRunner::Suspend(std::coroutine_handle<> at, WaitState wait) {
    Entry* e = current_;
    if (!e) {
        Log::Error("a routine waited outside StartRoutine; it goes on at once");
        return false;
    }
    // `at` may belong to a routine awaited inside the root one, so the resume point is kept apart
    // from the root, which owns the outermost frame.
    e->resumeAt = at;
    e->waitFrame = Time::frameCount();
    switch (wait.kind) {
    case WaitState::Kind::Seconds:
        e->waitUntil = Time::timeAsDouble() + wait.seconds;
        break;
    case WaitState::Kind::RealSeconds:
        e->waitUntil = Time::realtimeAsDouble() + wait.seconds;
        break;
    default:
        break;
    }
    e->wait = std::move(wait);
    return true;
}

bool RoutineRunner::Ready(const Entry& e) const {
    // A wait begun in frame 10 for 3 frames is ready in frame 13. The timed and predicate waits
    // need a later frame as well, so waiting 0 seconds still gives up the current frame.
    // End-of-frame waits are left to TickEndOfFrame.
    switch (e.wait.kind) {
    case WaitState::Kind::None:
        return Time::frameCount() > e.waitFrame;
    case WaitState::Kind::Frames:
        return Time::frameCount() >= e.waitFrame + e.wait.frames;
    case WaitState::Kind::Seconds:
        return Time::frameCount() > e.waitFrame && Time::timeAsDouble() >= e.waitUntil;
    case WaitState::Kind::RealSeconds:
        return Time::frameCount() > e.waitFrame && Time::realtimeAsDouble() >= e.waitUntil;
    case WaitState::Kind::Until:
        return Time::frameCount() > e.waitFrame && (!e.wait.predicate || e.wait.predicate());
    case WaitState::Kind::EndOfFrame:
        return false;
    }
    return false;
}

void RoutineRunner::Resume(Entry& e) {
    Entry* prev = current_;
    current_ = &e;
    e.running = true;
    // Cleared before resuming, because Suspend fills in the next wait during the call; clearing
    // afterwards would erase it.
    e.wait = WaitState{};
    e.waitFrame = Time::frameCount();
    ++depth_;
    e.resumeAt.resume();
    --depth_;
    e.running = false;
    // A routine may start another, so the outer entry becomes current again for its own next wait.
    current_ = prev;
    // Only the root decides the end: an awaited routine that finishes hands control back to its
    // parent.
    if (e.root.done()) e.dead = true;
    if (e.dead) Kill(e);
}

void RoutineRunner::Tick() {
    const size_t n = entries_.size(); // routines started during the pass wait for the next frame
    for (size_t i = 0; i < n && i < entries_.size(); ++i) {
        Entry& e = *entries_[i];
        if (e.dead || e.wait.kind == WaitState::Kind::EndOfFrame) continue;
        Behaviour* owner = e.owner.get();
        // A destroyed owner ends its routines here without resuming them, even if their wait is
        // over.
        if (!owner) {
            Kill(e);
            continue;
        }
        if (Ready(e)) Resume(e);
    }
    Sweep();
}

void RoutineRunner::TickEndOfFrame() {
    const size_t n = entries_.size();
    for (size_t i = 0; i < n && i < entries_.size(); ++i) {
        Entry& e = *entries_[i];
        if (e.dead || e.wait.kind != WaitState::Kind::EndOfFrame) continue;
        if (!e.owner.get()) {
            Kill(e);
            continue;
        }
        Resume(e);
    }
    Sweep();
}

void RoutineRunner::Sweep() {
    // An outer Resume or Tick may still hold a reference to an entry, so removal waits until the
    // nesting is back to zero.
    if (depth_ > 0) return;
    std::vector<std::unique_ptr<Entry>> dead;
    size_t w = 0;
    for (size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i]->dead)
            dead.push_back(std::move(entries_[i]));
        else
            entries_[w++] = std::move(entries_[i]);
    }
    entries_.resize(w);
    // Frames are destroyed after the list is consistent again.
    dead.clear();
}

void RoutineRunner::Clear() {
    for (auto& e : entries_)
        Kill(*e);
    // The list is emptied before the entries are freed, so code run by their destructors does not
    // find them in it.
    auto all = std::move(entries_);
    entries_.clear();
    all.clear();
}

} // namespace eng
