#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/WaitState.h"

#include <coroutine>
#include <cstdint>
#include <memory>
#include <vector>

namespace eng {

class Behaviour;

// Steps every running routine once per frame at the routine point, and the end-of-frame
// waits at the end of the frame. Routines belong to a behaviour and stop with it.
class RoutineRunner {
public:
    RoutineRunner() = default;
    ~RoutineRunner();
    RoutineRunner(const RoutineRunner&) = delete;
    RoutineRunner& operator=(const RoutineRunner&) = delete;

    // Runs the routine up to its first wait; returns 0 when it ended there.
    uint64_t Start(Behaviour* owner, Routine routine);
    // Stops the routine only when `owner` started it.
    void Stop(const Behaviour& owner, uint64_t id);
    void StopAll(const Behaviour* owner);
    bool IsRunning(uint64_t id) const;
    size_t Count() const;

    void Tick();
    void TickEndOfFrame();
    void Clear();

    // Called by the waits: records what the running routine waits for. Returns false (the
    // routine goes on at once) when no routine of this runner is running.
    static bool Suspend(std::coroutine_handle<> at, WaitState wait);

private:
    struct Entry {
        uint64_t id = 0;
        Ref<Behaviour> owner;
        const Behaviour* ownerRaw = nullptr;
        Routine root;
        std::coroutine_handle<> resumeAt;
        WaitState wait;
        int64_t waitFrame = 0; // frame count the wait started at
        double waitUntil = 0;  // time the wait ends at, for the timed waits
        bool running = false;
        bool dead = false;
    };
    bool Ready(const Entry& e) const;
    void Resume(Entry& e);
    void Kill(Entry& e);
    void Sweep();

    std::vector<std::unique_ptr<Entry>> entries_;
    uint64_t nextId_ = 1;
    int depth_ = 0;
    static Entry* current_;
};

} // namespace eng
