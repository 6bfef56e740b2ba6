/*
 * Runs one callback after a delay on a dedicated thread. Each Start makes a fresh State shared by
 * the timer and its thread, and that state's mutex settles the race between Stop and expiry:
 * whichever takes it first sets its flag and moves the callback out, and the other then finds
 * nothing to do. Stop only signals; Finish joins or detaches the thread, so Start and the
 * destructor call them in that order.
 */
#include "engine/device/BackgroundTimer.h"

#include "engine/core/Log.h"

#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>

namespace eng {

struct BackgroundTimer::State {
    std::mutex mutex;
    std::condition_variable wake;
    bool stopped = false;
    bool fired = false;
    std::function<void()> callback;
};

BackgroundTimer::BackgroundTimer(int delayMs, std::function<void()> callback) {
    Start(delayMs, std::move(callback));
}

BackgroundTimer::~BackgroundTimer() {
    Stop();
    Finish();
}

void BackgroundTimer::Start(int delayMs, std::function<void()> callback) {
    Stop();
    // Assigning to a std::thread that is still joinable terminates the program, so the old thread
    // must be joined or detached before thread_ is set again.
    Finish();
    auto state = std::make_shared<State>();
    state->callback = std::move(callback);
    {
        std::lock_guard lock(stateMutex_);
        state_ = state;
    }
    const auto delay = std::chrono::milliseconds(delayMs < 0 ? 0 : delayMs);
    // The thread owns its state, so it may outlive a timer destroyed from its own callback.
    thread_ = std::thread([state, delay] {
        std::function<void()> fn;
        {
            std::unique_lock lock(state->mutex);
            // The predicate is also tested before sleeping, so a Stop that comes before the thread
            // gets here is not lost, and a spurious wakeup does not cut the delay short.
            if (state->wake.wait_for(lock, delay, [&] { return state->stopped; })) return;
            state->fired = true;
            // Moved out to run after the lock is released, so the callback may itself call Stop,
            // pending or Start.
            fn = std::move(state->callback);
        }
        if (!fn) return;
        try {
            fn();
        } catch (const std::exception& e) {
            Log::Error("Background timer callback threw: ", e.what());
        } catch (...) {
            Log::Error("Background timer callback threw an unknown exception");
        }
    });
}

// Returns a copy of the pointer, which keeps the State alive while the caller locks it, even if
// Start replaces state_ meanwhile.
std::shared_ptr<BackgroundTimer::State> BackgroundTimer::state() const {
    std::lock_guard lock(stateMutex_);
    return state_;
}

bool BackgroundTimer::Stop() {
    std::shared_ptr<State> state = this->state();
    if (!state) return false;
    // Declared outside the locked block so that whatever the callback captured is destroyed after
    // the mutex is released.
    std::function<void()> dropped;
    {
        std::lock_guard lock(state->mutex);
        if (state->stopped || state->fired) return false;
        state->stopped = true;
        dropped = std::move(state->callback);
    }
    state->wake.notify_all();
    return true;
}

void BackgroundTimer::Join() {
    if (thread_.joinable() && thread_.get_id() != std::this_thread::get_id()) thread_.join();
}

void BackgroundTimer::Finish() {
    if (!thread_.joinable()) return;
    if (thread_.get_id() == std::this_thread::get_id())
        thread_.detach(); // destroyed or restarted from its own callback
    else
        thread_.join();
}

bool BackgroundTimer::pending() const {
    std::shared_ptr<State> state = this->state();
    if (!state) return false;
    std::lock_guard lock(state->mutex);
    return !state->stopped && !state->fired;
}

bool BackgroundTimer::fired() const {
    std::shared_ptr<State> state = this->state();
    if (!state) return false;
    std::lock_guard lock(state->mutex);
    return state->fired;
}

} // namespace eng
