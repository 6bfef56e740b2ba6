#pragma once
#include "engine/core/EngineConfig.h"
#include "engine/core/EngineModule.h"
#include "engine/core/FramePhase.h"
#include "engine/core/Ref.h"

#include <functional>
#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

namespace eng {

class Behaviour;
class Component;
class DelayedCalls;
class GameObject;
class RoutineRunner;
class SceneManager;

// Owns every object and runs the frame. One engine exists at a time; a new one stacks on the
// current one and gives it back when it ends.
//
// One Step(dt): input; fixed steps (each: pending starts, physics, buffered contacts,
// FixedUpdate); pending starts; Update in execution order (type priority, then creation order);
// routines; delayed calls; animators; tweens; LateUpdate; end-of-frame waits; deferred
// destroys; a pending scene activation. Behaviours created during a pass are first updated in the
// next frame. A behaviour joins the Update, LateUpdate and FixedUpdate lists its type overrides.
//
// What one engine owns and ends with it: the objects and their behaviours, the update lists,
// routines, delayed calls, deferred destroys, hooks, the scene manager and the modules (physics,
// animators, tweens, ...). Objects are destroyed with their callbacks before the modules go.
//
// What outlives it, being process-wide:
// - the slot table behind Ref<T>: slots are freed with their objects and generations only grow,
//   so a handle kept from an earlier engine reads null;
// - the clock (Time): reset and given the fixed step by each new engine;
// - the resources cache: pointed at the engine's assets folder when it starts and emptied when it
//   ends;
// - the type registry: registration is idempotent and entries are never removed;
// - the log sink, the random source and the preferences store (opened and closed by the engine
//   when its config asks).
class Engine {
public:
    explicit Engine(EngineConfig config = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine* Current();
    const EngineConfig& config() const { return config_; }

    void Step(float dt);

    template <class M> M& Module();
    template <class M> M* FindModule() const;

    int AddHook(FramePhase phase, std::function<void()> fn);
    void RemoveHook(int id);

    RoutineRunner& routines() { return *routines_; }
    DelayedCalls& delayedCalls() { return *delayedCalls_; }
    SceneManager& scenes() { return *scenes_; }

    // Every live game object, in creation order of their slots (no particular order).
    std::vector<GameObject*> AllObjects() const;
    // The same into `out`, whose room is kept, for a caller that lists them every frame.
    void AllObjects(std::vector<GameObject*>& out) const;
    size_t ObjectCount() const { return objects_.size(); }

    void SendApplicationPause(bool paused);
    void SendApplicationQuit();

private:
    // The engine classes that drive object lives through the internals below.
    friend class Object;
    friend class GameObject;
    friend class Behaviour;
    friend class Transform;
    friend class ContentLoader;
    friend class SceneManager;

    void Adopt(std::unique_ptr<GameObject> go);
    void ScheduleDestroy(Object* obj, float delay);
    void DestroyNow(Object* obj);
    void KeepAcrossLoads(Object* obj);
    void SetActive(GameObject& go, bool active);
    void SetEnabled(Behaviour& b, bool enabled);
    void ComponentAdded(GameObject& go, Behaviour& b);
    void GoLive(GameObject& root);
    void OnReparented(GameObject& go);
    void Forget(Behaviour& b);
    void DestroyScene(int scene);

    struct Hook {
        int id;
        FramePhase phase;
        std::function<void()> fn;
    };
    struct TimedDestroy {
        Ref<Object> obj;
        double at;
    };
    void RunHooks(FramePhase phase);
    std::vector<Ref<Behaviour>> ActiveBehaviours() const;
    void MergePending();
    void RunList(int list);
    void RunStarts();
    void DropFromList(Behaviour& b, int list);
    void ProcessDestroys();
    void Compact();
    void CollectChange(GameObject& go, bool now, std::vector<GameObject*>& out);
    // Brings the subtree's active-in-hierarchy flags and callbacks in line with its own flag and parent.
    void ApplyActivity(GameObject& go);
    static void ForEachInTree(GameObject& root, const std::function<void(GameObject&)>& fn);
    void RunEnable(GameObject& go);
    void RunDisable(GameObject& go);
    void QueueStart(Behaviour& b);
    void DestroyObjectTree(GameObject& go);
    void DestroyComponent(Component& c);
    void Delete(GameObject& go, std::vector<Ref<GameObject>>& orphans);

    EngineConfig config_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Behaviour*> lists_[3];
    std::vector<Behaviour*> pending_;
    bool listsDirty_ = false;
    std::vector<Ref<Behaviour>> startQueue_;
    std::vector<Ref<Object>> destroyQueue_;
    std::vector<TimedDestroy> timedDestroys_;
    std::unique_ptr<RoutineRunner> routines_;
    std::unique_ptr<DelayedCalls> delayedCalls_;
    std::unique_ptr<SceneManager> scenes_;
    std::vector<Hook> hooks_;
    int nextHook_ = 1;
    std::vector<std::pair<std::type_index, std::unique_ptr<EngineModule>>> modules_;
    uint64_t seq_ = 0;
    double fixedAccumulator_ = 0;
    bool tearingDown_ = false;
    Engine* previous_ = nullptr;
};

template <class M> M& Engine::Module() {
    if (M* m = FindModule<M>()) return *m;
    auto owned = std::make_unique<M>(*this);
    M& ref = *owned;
    modules_.emplace_back(typeid(M), std::move(owned));
    return ref;
}

template <class M> M* Engine::FindModule() const {
    for (auto& [type, m] : modules_)
        if (type == typeid(M)) return static_cast<M*>(m.get());
    return nullptr;
}

} // namespace eng
