#pragma once
// An animator controller: parameters, layers of states with clip timing, events and state
// callbacks, and the transitions between states. It is an immutable asset loaded from
// assets/Resources/<path>.json and shared by every Animator that uses it.
//
// File format (unknown keys are errors, so typos do not pass silently):
//
// {
//   "parameters": [
//     {"name": "Move",   "type": "bool",  "default": false},
//     {"name": "StateI", "type": "int",   "default": 0},
//     {"name": "Aim",    "type": "float", "default": 0.5},
//     {"name": "Fire",   "type": "trigger"}
//   ],
//   "layers": [{
//     "name": "Base",
//     "entry": "Idle",            // the state a reset starts in; the first state when omitted
//     "weight": 1,                // read and ignored: layers do not blend
//     "states": [{
//       "name": "Idle",
//       "tag": "",                // optional, see AnimatorStateInfo::IsTag
//       "clip": "tank_idle",      // the clip name; the state name when omitted
//       "length": 1.0,            // seconds of one pass at speed 1 (0.001 to 3600, default 1)
//       "loop": true,             // default false: a one-shot
//       "speed": 1.0,             // -100 to 100, default 1; multiplied by Animator::speed
//       "events": [               // normalized times 0..1 within one pass
//         {"time": 0.5, "method": "Footstep"},
//         {"time": 0.9, "method": "Hit", "int": 2}        // or "float": 0.5, or "string": "x"
//       ],
//       "behaviours": ["SoundOnEnter"],   // StateMachineBehaviour names, one instance each per Animator
//       "transitions": [{
//         "to": "Walk",
//         "conditions": [{"param": "Move", "mode": "true"}],
//         "hasExitTime": false,   // default false
//         "exitTime": 1.0,        // normalized time, used with hasExitTime (default 1)
//         "duration": 0.1,        // read and ignored: every transition is instant
//         "offset": 0.0           // normalized time the destination starts at (default 0)
//       }]
//     }],
//     "anyState": [               // tried before the current state's own transitions
//       {"to": "Die", "conditions": [{"param": "Dead", "mode": "true"}], "canTransitionToSelf": false}
//     ]
//   }]
// }
//
// Condition modes by parameter type: bool "true" / "false" (default "true"); int "equals",
// "notEqual", "greater", "less" with a whole "value"; float "greater", "less" with a "value";
// trigger "set" (the default). A trigger stays set until a transition that tests it is taken.
// A transition needs conditions, an exit time or both; with an exit time and no conditions it
// is taken once the time is reached. On a looping state an exit time below 1 is reached again
// in every pass; otherwise it is reached once normalized time >= exitTime. At most one
// transition is taken per layer per frame, and it completes at once (no blending). An
// any-state transition into the state already playing is skipped unless "canTransitionToSelf".
#include "engine/core/Value.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class AnimatorController {
public:
    // The range of a state's length (seconds) and speed.
    static constexpr double kMinLength = 0.001;
    static constexpr double kMaxLength = 3600;
    static constexpr double kMaxSpeed = 100;

    enum class ParamType { Bool, Int, Float, Trigger };
    enum class ConditionMode { True, False, Equals, NotEqual, Greater, Less, Set };

    struct Parameter {
        std::string name;
        ParamType type = ParamType::Bool;
        bool defaultBool = false;
        int defaultInt = 0;
        float defaultFloat = 0;
    };
    struct Condition {
        int param = -1; // index into parameters()
        ConditionMode mode = ConditionMode::True;
        int intValue = 0;
        float floatValue = 0;
    };
    struct Transition {
        int to = -1; // index into the layer's states
        std::vector<Condition> conditions;
        bool hasExitTime = false;
        float exitTime = 1;
        float duration = 0;
        float offset = 0;
        bool canTransitionToSelf = false; // any-state transitions only
    };
    struct Event {
        float time = 0;
        std::string method;
        Value arg;
    };
    struct State {
        std::string name;
        std::string fullPath; // "Layer.State"
        std::string tag;
        std::string clip;
        float length = 1;
        float speed = 1;
        bool loop = false;
        int nameHash = 0, fullPathHash = 0, tagHash = 0;
        std::vector<Event> events; // sorted by time
        std::vector<std::string> behaviours;
        std::vector<Transition> transitions;
    };
    struct Layer {
        std::string name;
        int entry = 0;
        float weight = 1;
        std::vector<State> states;
        std::vector<Transition> anyState;
    };

    // Parses a controller; null with a logged error naming `file` when the text is malformed.
    static std::shared_ptr<AnimatorController> Parse(const std::string& text, const std::string& file);
    // The resource loader: assets/Resources/<path>.json.
    static std::shared_ptr<AnimatorController> Load(const std::string& path);

    const std::string& name() const { return name_; }
    const std::vector<Parameter>& parameters() const { return parameters_; }
    const std::vector<Layer>& layers() const { return layers_; }

    // Indices, or -1.
    int FindParameter(std::string_view name) const;
    int FindLayer(std::string_view name) const;
    int FindState(int layer, std::string_view name) const;

private:
    std::string name_;
    std::vector<Parameter> parameters_;
    std::vector<Layer> layers_;
};

} // namespace eng
