#pragma once
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace eng {

// A one-shot timer on a thread of its own: after the delay the callback runs on that thread
// (not the main one; post to MainThreadQueue to reach game objects). Stop prevents a callback
// that has not begun. Destroying the timer stops it and waits for its thread, so a timer kept
// as a member never calls back into a dead owner.
//
// Start, Join and destruction belong to one thread at a time (the owner's, or the callback's
// when the owner leaves the timer to it); Stop, pending and fired may be called from any thread.
class BackgroundTimer {
public:
    BackgroundTimer() = default;
    BackgroundTimer(int delayMs, std::function<void()> callback);
    ~BackgroundTimer();
    BackgroundTimer(const BackgroundTimer&) = delete;
    BackgroundTimer& operator=(const BackgroundTimer&) = delete;

    // Starts counting down; a timer already counting is stopped first. Negative delays are 0.
    void Start(int delayMs, std::function<void()> callback);
    // True when it prevented the callback; false when it had begun, ended or was never started.
    // Does not wait for a callback that is running.
    bool Stop();
    // Waits until the callback has returned or the timer was stopped. No-op from the callback.
    void Join();

    // Started, and neither fired nor stopped.
    bool pending() const;
    // The callback has begun.
    bool fired() const;

private:
    struct State;
    void Finish();
    std::shared_ptr<State> state() const;

    mutable std::mutex stateMutex_; // guards state_ against Stop from another thread
    std::shared_ptr<State> state_;
    std::thread thread_;
};

} // namespace eng
