/*
 * Carries work from other threads to the main thread. ExecuteOnMainThread appends to a locked
 * queue and Update takes actions from its front, one per call. Instance creates the component that
 * does the draining, while the queue is static and accepts work before that component exists.
 */
#include "game/sdk/Handler.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/device/MainThreadQueue.h"
#include "game/sdk/DataHelper.h"

#include <exception>

namespace LAdModule {

Handler* Handler::_instance = nullptr;

std::mutex& Handler::Lock() {
    static std::mutex m;
    return m;
}

std::deque<std::function<void()>>& Handler::executeOnMainThreadQueue() {
    static std::deque<std::function<void()>> q;
    return q;
}

Handler* Handler::Instance() {
    std::lock_guard lock(Lock());
    // Off the main thread or without an engine, this returns the existing instance or null. The
    // lock is not recursive and is held during creation, so Awake must not call a function that
    // takes it.
    if (!_instance && eng::Engine::Current() && eng::MainThreadQueue::IsMainThread()) {
        eng::GameObject* go = eng::GameObject::Create(kObjectName);
        _instance = go->AddComponent<Handler>();
    }
    return _instance;
}

void Handler::ExecuteOnMainThread(std::function<void()> action) {
    std::lock_guard lock(Lock());
    executeOnMainThreadQueue().push_back(std::move(action));
}

std::size_t Handler::QueuedCount() {
    std::lock_guard lock(Lock());
    return executeOnMainThreadQueue().size();
}

void Handler::ClearQueue() {
    // Declared before the lock so that it is destroyed after the unlock: destructors of captured
    // objects may then use the queue.
    std::deque<std::function<void()>> dropped;
    std::lock_guard lock(Lock());
    dropped.swap(executeOnMainThreadQueue());
}

void Handler::Awake() {
    eng::Object::DontDestroyOnLoad(&gameObject());
}

void Handler::Update() {
    std::function<void()> action;
    {
        // The count is read under the lock too: a timer thread may be pushing at this moment.
        std::lock_guard lock(Lock());
        auto& q = executeOnMainThreadQueue();
        if (q.empty()) return;
        // Moved out so the action runs unlocked and may itself enqueue more work.
        action = std::move(q.front());
        q.pop_front();
    }
    if (!action) return;
    try {
        action();
    } catch (const std::exception& e) {
        eng::Log::Error("Ad module action failed: ", e.what());
    }
}

void Handler::OnDestroy() {
    std::lock_guard lock(Lock());
    // Another instance's registration is left alone.
    if (_instance == this) _instance = nullptr;
}

void Handler::OnApplicationPause(bool) {
    DataHelper::save(false);
}

void Handler::Register(eng::TypeBuilder<Handler>& t) {
    // Before the game's own updates, so work handed over by a timer is seen by them in the same frame.
    t.order(-900);
}

} // namespace LAdModule
