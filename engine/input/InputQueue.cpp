/*
 * One mutex covers each operation on the event list, so a push from another thread cannot land in
 * the middle of a drain or a put-back.
 */
#include "engine/input/InputQueue.h"

namespace eng {

void InputQueue::Push(const InputEvent& e) {
    std::lock_guard lock(mutex_);
    events_.push_back(e);
}

void InputQueue::Clear() {
    std::lock_guard lock(mutex_);
    events_.clear();
}

size_t InputQueue::size() const {
    std::lock_guard lock(mutex_);
    return events_.size();
}

std::vector<InputEvent> InputQueue::TakeAll() {
    std::lock_guard lock(mutex_);
    // Swapping with an empty vector keeps the time under the lock short.
    std::vector<InputEvent> out;
    out.swap(events_);
    return out;
}

void InputQueue::PutBack(std::vector<InputEvent> events) {
    if (events.empty()) return;
    std::lock_guard lock(mutex_);
    // Anything pushed since TakeAll is newer, so it goes behind the returned events and age order
    // holds.
    events.insert(events.end(), events_.begin(), events_.end());
    events_.swap(events);
}

} // namespace eng
