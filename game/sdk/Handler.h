#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"

#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>

namespace LAdModule {

// The ad module's hand-off to the main thread. Timer threads only enqueue actions, under the
// queue's lock; once per frame the handler takes the oldest one and runs it, so at most one queued
// action runs per frame, in the order they were enqueued. Its object is made on first use and
// kept across scene loads.
class Handler : public eng::Behaviour {
public:
    static constexpr const char* kObjectName = "__ad_main_thread_handler__";

    // The handler, made on first use (main thread only; other threads get what exists).
    static Handler* Instance();
    // From any thread.
    static void ExecuteOnMainThread(std::function<void()> action);
    static std::size_t QueuedCount();
    // Drops every queued action.
    static void ClearQueue();

    void init() {}
    void Check() {}

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

    static void Register(eng::TypeBuilder<Handler>& t);

private:
    static std::mutex& Lock();
    static std::deque<std::function<void()>>& executeOnMainThreadQueue();

    static Handler* _instance;
};

} // namespace LAdModule
