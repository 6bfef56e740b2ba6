#pragma once
#include "engine/core/RoutineRunner.h"

#include <coroutine>
#include <functional>

namespace eng {

// What a routine can wait for. Each one suspends the running routine until its condition
// holds at the routine point of a later frame (end of frame for WaitEndOfFrame).

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    bool await_suspend(std::coroutine_handle<> h) const { return RoutineRunner::Suspend(h, WaitState::Frames(1)); }
    void await_resume() const noexcept {}
};

struct WaitFrames {
    int frames = 1;
    bool await_ready() const noexcept { return false; }
    bool await_suspend(std::coroutine_handle<> h) const {
        return RoutineRunner::Suspend(h, WaitState::Frames(frames < 1 ? 1 : frames));
    }
    void await_resume() const noexcept {}
};

// Game seconds: stands still while the time scale is 0.
struct WaitSeconds {
    float seconds = 0.f;
    bool await_ready() const noexcept { return false; }
    bool await_suspend(std::coroutine_handle<> h) const {
        return RoutineRunner::Suspend(h, WaitState::Seconds(seconds));
    }
    void await_resume() const noexcept {}
};

// Real seconds: runs on while the game is paused.
struct WaitRealSeconds {
    float seconds = 0.f;
    bool await_ready() const noexcept { return false; }
    bool await_suspend(std::coroutine_handle<> h) const {
        return RoutineRunner::Suspend(h, WaitState::RealSeconds(seconds));
    }
    void await_resume() const noexcept {}
};

// Predicate waits have constructors: the compiler mishandles aggregate temporaries with
// non-trivial members inside co_await expressions.
struct WaitUntil {
    explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
    std::function<bool()> predicate;
    bool await_ready() const noexcept { return false; }
    bool await_suspend(std::coroutine_handle<> h) const {
        return RoutineRunner::Suspend(h, WaitState::Until(predicate));
    }
    void await_resume() const noexcept {}
};

struct WaitWhile {
    explicit WaitWhile(std::function<bool()> p) : predicate(std::move(p)) {}
    std::function<bool()> predicate;
    bool await_ready() const noexcept { return false; }
    bool await_suspend(std::coroutine_handle<> h) const {
        auto p = predicate;
        return RoutineRunner::Suspend(h, WaitState::Until([p] { return !p || !p(); }));
    }
    void await_resume() const noexcept {}
};

struct WaitEndOfFrame {
    bool await_ready() const noexcept { return false; }
    bool await_suspend(std::coroutine_handle<> h) const { return RoutineRunner::Suspend(h, WaitState::EndOfFrame()); }
    void await_resume() const noexcept {}
};

} // namespace eng
