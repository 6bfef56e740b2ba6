/*
 * Keeps one process-wide queue of callables behind a mutex. Post appends from whichever thread
 * calls it while the queue is open; RunPending, called on the thread that called Open, takes the
 * whole batch and runs it outside the lock. Open and Close both empty the queue, so work does not
 * carry over from one engine run to the next.
 */
#include "engine/device/MainThreadQueue.h"

#include "engine/core/Log.h"

#include <deque>
#include <exception>
#include <mutex>
#include <thread>

namespace eng {

namespace {
struct Queue {
    std::mutex mutex;
    std::deque<std::function<void()>> work;
    bool open = false;
    std::thread::id main;
};
Queue& Q() {
    static Queue q;
    return q;
}
} // namespace

bool MainThreadQueue::Post(std::function<void()> work) {
    if (!work) return false;
    Queue& q = Q();
    {
        std::lock_guard lock(q.mutex);
        if (q.open) {
            q.work.push_back(std::move(work));
            return true;
        }
    }
    Log::Warning("Work for the main thread was posted with no engine running; dropped");
    return false; // `work` dies here, outside the lock
}

std::size_t MainThreadQueue::Pending() {
    Queue& q = Q();
    std::lock_guard lock(q.mutex);
    return q.work.size();
}

bool MainThreadQueue::IsMainThread() {
    Queue& q = Q();
    std::lock_guard lock(q.mutex);
    return q.open && q.main == std::this_thread::get_id();
}

int MainThreadQueue::RunPending() {
    Queue& q = Q();
    std::deque<std::function<void()>> batch;
    {
        std::lock_guard lock(q.mutex);
        if (!q.open) return 0;
        if (q.main != std::this_thread::get_id()) {
            Log::Error("The main-thread queue was drained from another thread; nothing ran");
            return 0;
        }
        // Swapping the batch out lets the work run unlocked, so a piece may call Post or Pending
        // without deadlocking on this non-recursive mutex. What it posts lands in q.work and waits
        // for the next call.
        batch.swap(q.work);
    }
    int ran = 0;
    for (auto& fn : batch) {
        try {
            fn();
        } catch (const std::exception& e) {
            Log::Error("Main-thread work threw: ", e.what());
        } catch (...) {
            Log::Error("Main-thread work threw an unknown exception");
        }
        fn = nullptr; // captures go now, not at the end of the batch
        ++ran;
    }
    return ran;
}

void MainThreadQueue::Open() {
    Queue& q = Q();
    // Declared before the lock, so it is destroyed after the unlock and destructors of old
    // captures may use the queue.
    std::deque<std::function<void()>> stale;
    std::lock_guard lock(q.mutex);
    stale.swap(q.work);
    q.open = true;
    q.main = std::this_thread::get_id();
}

void MainThreadQueue::Close() {
    Queue& q = Q();
    std::deque<std::function<void()>> dropped;
    {
        std::lock_guard lock(q.mutex);
        dropped.swap(q.work);
        q.open = false;
    }
}

} // namespace eng
