#pragma once
#include "engine/core/Waits.h"

#include <coroutine>
#include <memory>

namespace eng {

// A scene load in progress. Its progress stays below 1 until the scene is active; a routine
// awaits it with `co_await op` on the shared pointer.
class AsyncOperation {
public:
    AsyncOperation() = default;
    AsyncOperation(const AsyncOperation&) = delete;
    AsyncOperation& operator=(const AsyncOperation&) = delete;

    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool failed() const { return failed_; }
    // While false, the load stops at 0.9 and waits.
    bool allowSceneActivation = true;

private:
    friend class SceneManager;
    float progress_ = 0.f;
    bool done_ = false;
    bool failed_ = false;
};

// The awaiter holds the operation itself: the compiler may copy awaiters, so none may rely on
// its own address.
class AsyncOperationAwaiter {
public:
    explicit AsyncOperationAwaiter(std::shared_ptr<AsyncOperation> op) : op_(std::move(op)) {}
    bool await_ready() const noexcept { return !op_ || op_->isDone(); }
    bool await_suspend(std::coroutine_handle<> h) const {
        auto op = op_;
        return RoutineRunner::Suspend(h, WaitState::Until([op] { return op->isDone(); }));
    }
    void await_resume() const noexcept {}

private:
    std::shared_ptr<AsyncOperation> op_;
};

inline AsyncOperationAwaiter operator co_await(std::shared_ptr<AsyncOperation> op) {
    return AsyncOperationAwaiter(std::move(op));
}

} // namespace eng
