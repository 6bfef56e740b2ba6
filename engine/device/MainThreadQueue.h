#pragma once
#include <cstddef>
#include <functional>

namespace eng {

// Work handed to the main thread from any thread. Posted work runs on the main thread at the
// start of the next frame (the device module drains the queue in the Input phase), in the
// order it was posted; work posted while the queue drains waits for the frame after.
//
// The queue is open while an engine runs: it opens when an engine starts, and closes (dropping
// what is left) when it ends. Work posted to a closed queue is logged and dropped.
class MainThreadQueue {
public:
    // False when no engine runs and the work was dropped.
    static bool Post(std::function<void()> work);
    static std::size_t Pending();
    // The thread the running engine was started on.
    static bool IsMainThread();

    // Runs the work posted so far, on the main thread; returns how many ran. A piece of work
    // that throws is logged and the rest still run.
    static int RunPending();

    // Used by the device module as its engine starts and ends.
    static void Open();
    static void Close();
};

} // namespace eng
