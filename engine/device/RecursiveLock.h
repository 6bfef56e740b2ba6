#pragma once
#include <mutex>

namespace eng {

// A lock the thread holding it may take again, for state shared between the main thread and
// background timers. Usable with std::scoped_lock, or with its own guard:
//
//   RecursiveLock::Guard guard(lock);
class RecursiveLock {
public:
    class Guard {
    public:
        explicit Guard(RecursiveLock& lock) : lock_(lock) { lock_.lock(); }
        ~Guard() { lock_.unlock(); }
        Guard(const Guard&) = delete;
        Guard& operator=(const Guard&) = delete;

    private:
        RecursiveLock& lock_;
    };

    void lock() { mutex_.lock(); }
    void unlock() { mutex_.unlock(); }
    bool try_lock() { return mutex_.try_lock(); }

private:
    std::recursive_mutex mutex_;
};

} // namespace eng
