#pragma once
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/Value.h"

#include <string>
#include <string_view>
#include <type_traits>

namespace eng {

class Collider;
struct Collision;

// A component with an enabled flag and the engine's callbacks. See Engine for the frame order.
class Behaviour : public Component {
public:
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // A type joins the per-frame list of each of these it overrides (see UpdateListsOf).
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnCollisionEnter(Collision&) {}
    virtual void OnCollisionExit(Collision&) {}
    virtual void OnApplicationPause(bool) {}
    virtual void OnApplicationQuit() {}

    // Routines stop when the object is deactivated or destroyed.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    // Delayed calls of a registered method by name, in game seconds.
    void Invoke(std::string_view method, float delay);
    void InvokeRepeating(std::string_view method, float delay, float rate);
    void CancelInvoke();
    void CancelInvoke(std::string_view method);
    bool IsInvoking() const;
    bool IsInvoking(std::string_view method) const;

    // Calls a registered method of this behaviour by name; false when it has none.
    bool CallMethod(std::string_view method, const Value& arg = {});

    ~Behaviour() override;

private:
    friend class Engine;
    friend class GameObject;
    friend class ContentLoader;
    bool CanSchedule(const char* what, std::string_view method) const;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableCalled_ = false; // OnEnable ran and OnDisable has not yet
    bool startQueued_ = false;
    uint64_t seq_ = 0;
    int listIndex_[3] = {-1, -1, -1};
};

// The per-frame lists a behaviour type joins, decided when the type is first seen: bit 0 Update,
// bit 1 LateUpdate, bit 2 FixedUpdate, each set when the type or a base below Behaviour overrides
// that method. An override the check cannot see (not public, or overloaded) counts as one.
template <class T> constexpr unsigned UpdateListsOf() {
    using Base = void (Behaviour::*)();
    constexpr bool update = [] {
        if constexpr (requires { &T::Update; })
            return !std::is_same_v<decltype(&T::Update), Base>;
        else
            return true;
    }();
    constexpr bool late = [] {
        if constexpr (requires { &T::LateUpdate; })
            return !std::is_same_v<decltype(&T::LateUpdate), Base>;
        else
            return true;
    }();
    constexpr bool fixed = [] {
        if constexpr (requires { &T::FixedUpdate; })
            return !std::is_same_v<decltype(&T::FixedUpdate), Base>;
        else
            return true;
    }();
    return (update ? 1u : 0u) | (late ? 2u : 0u) | (fixed ? 4u : 0u);
}

} // namespace eng
