#pragma once
#include "engine/animation/AnimatorClipInfo.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorStateInfo.h"
#include "engine/content/AssetRef.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class StateMachineBehaviour;
template <class T> class TypeBuilder;

enum class AnimatorUpdateMode {
    Normal,       // scaled game time: time scale 0 freezes it
    UnscaledTime, // real frame time, for menus shown while the game is paused
};

// Plays a controller's state machine: clip timing, parameters, transitions, events and state
// callbacks. It moves no bones; game code polls it. The AnimatorSystem advances every enabled
// animator once a frame; see there for the order of work within a frame.
//
// The controller comes from the "controller" field and is bound on first use; assigning a new
// one (the field or SetRuntimeAnimatorController) starts over at the entry states with the
// new defaults. Re-enabling after a disable (of the component or its object) does the same; within the activation
// that enables it again, the reset comes before the first parameter or play set by a behaviour enabled earlier,
// so those hold.
// Without a usable controller the animator is inert: queries answer empty, setters warn once.
class Animator : public Behaviour {
public:
    // Play's default time: from the start, unless the state already plays, which keeps going.
    static constexpr float kKeepTime = -std::numeric_limits<float>::infinity();

    AssetRef<AnimatorController> controller;
    float speed = 1; // 0 freezes; multiplies every state's speed
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;

    static int StringToHash(std::string_view name);

    // The bound controller, or null.
    AnimatorController* runtimeAnimatorController() const;
    void SetRuntimeAnimatorController(AssetRef<AnimatorController> controller);

    // Parameters by name; unknown names and type mismatches warn once and read as zero.
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);

    int layerCount() const;
    std::string GetLayerName(int layer) const;
    int GetLayerIndex(std::string_view name) const;
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    std::vector<AnimatorClipInfo> GetCurrentAnimatorClipInfo(int layer) const;
    std::string GetCurrentClipName(int layer) const;
    // Transitions complete at once, so a layer is never between two states.
    bool IsInTransition(int) const { return false; }

    // Switches to `state` ("State" or "Layer.State") at once; layer -1 takes the first layer
    // that has the state. The old state's exit and the new state's enter callbacks run now
    // when the animator is playing, otherwise the enter waits for its next frame.
    void Play(std::string_view state, int layer = -1, float normalizedTime = kKeepTime);
    // Transitions are instant, so this is Play.
    void CrossFade(std::string_view state, float duration, int layer = -1, float normalizedTime = kKeepTime);
    // Back to the entry states and the default parameters.
    void Rebind();

    // One frame of `dt` seconds before speed; the AnimatorSystem calls it.
    void Advance(float dt);

    void OnEnable() override;
    void OnDisable() override;

    static void Register(TypeBuilder<Animator>& t);

private:
    struct Param {
        bool b = false;
        int i = 0;
        float f = 0;
    };
    struct Layer {
        int state = 0;
        double time = 0;             // normalized time of the current state
        double eventsFrom = 0;       // events up to this time have fired
        bool eventsInclusive = true; // an event right at eventsFrom is still due (state just began)
        double lastEval = 0;         // time at the last transition check, to see exit times passed
        bool entered = false;        // the current state's enter callbacks ran
        uint32_t serial = 0;         // counts state changes, so callbacks can tell one happened
        std::vector<std::vector<std::shared_ptr<StateMachineBehaviour>>> behaviours; // per state
    };
    // Tells whether the animator may go on after a callback: still alive, playing and bound
    // to the same controller run.
    struct Guard {
        Ref<Animator> self;
        uint64_t generation;
        bool ok() const;
    };
    enum class Phase { Enter, Update, Exit };
    enum class Kind { Bool, Int, Float, Trigger };

    bool Sync();
    bool Sync() const { return const_cast<Animator*>(this)->Sync(); }
    void Bind(std::shared_ptr<AnimatorController> c);
    // The parameter's index, or -1 after a warning.
    int ParamIndex(std::string_view name, Kind kind) const;
    bool ValidLayer(int layer) const;
    AnimatorStateInfo Info(size_t layer) const;
    bool Resolve(std::string_view name, int layer, int& outLayer, int& outState) const;
    bool PickTransition(size_t layer, int& target, float& offset);
    bool Holds(const AnimatorController::Condition& c) const;
    bool ExitReached(float exitTime, bool loop, const Layer& l) const;
    bool ChangeState(size_t layer, int state, double time, const Guard& guard);
    bool RunCallbacks(size_t layer, Phase phase, const Guard& guard);
    bool FireEvents(size_t layer, const Guard& guard);
    bool SendEvent(const AnimatorController::Event& e, const Guard& guard);
    void WarnOnce(const std::string& key, const std::string& message) const;

    std::shared_ptr<AnimatorController> bound_;
    std::string boundPath_; // the path bound_ came from; a failed load is not retried
    std::vector<Param> params_;
    std::vector<Layer> layers_;
    uint64_t generation_ = 0;   // counts binds and resets
    bool resetPending_ = false; // disabled since the last start; the next use while enabled starts over
    mutable bool warnedNoController_ = false;
};

} // namespace eng
