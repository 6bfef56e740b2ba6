#pragma once
#include "engine/core/Waits.h"

#include <coroutine>

namespace eng {

// A scene load in progress. Its progress stays below 1 until the scene is active; a routine
// can await it directly.
class AsyncOperation {
public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool failed() const { return failed_; }
    // While false, the load stops at 0.9 and waits.
    bool allowSceneActivation = true;

    bool await_ready() const noexcept { return done_; }
    bool await_suspend(std::coroutine_handle<> h) const {
        return RoutineRunner::Suspend(h, WaitState::Until([this] { return done_; }));
    }
    void await_resume() const noexcept {}

private:
    friend class SceneManager;
    float progress_ = 0.f;
    bool done_ = false;
    bool failed_ = false;
};

} // namespace eng
