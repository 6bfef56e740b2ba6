/*
 * Turns the JSON text of an animator controller into an AnimatorController with parameters,
 * layers, states and transitions, or gives null after logging the first error met. Load finds and
 * reads the file and hands the text to Parse, which walks the document from the outside in through
 * the helpers below. The helpers share one LoadContext: a FieldScope names the key or list index
 * being read while it is in scope, and Fail leaves the whole parse by exception. Order matters,
 * since names become indices on the way: parameters come before layers, and a layer's state names
 * before its transitions. The Find methods serve callers and also Parse's own check for duplicate
 * names.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/animation/Animator.h"
#include "engine/animation/StateMachineBehaviour.h"
#include "engine/content/JsonFile.h"
#include "engine/content/LoadContext.h"
#include "engine/content/Resources.h"
#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace eng {

namespace {

using json = nlohmann::json;
using Controller = AnimatorController;

// Rejects misspelt keys, which would otherwise quietly fall back to a default. Since Fail does not
// return, a parser that calls this first can treat j as an object from then on.
void CheckKeys(const json& j, std::initializer_list<std::string_view> allowed, LoadContext& ctx) {
    if (!j.is_object()) ctx.Fail("expected an object");
    for (auto it = j.begin(); it != j.end(); ++it) {
        if (std::find(allowed.begin(), allowed.end(), it.key()) != allowed.end()) continue;
        FieldScope scope(ctx, it.key());
        ctx.Fail("unknown key");
    }
}

// A null fallback makes the key required. The scope opens before the lookup so that a missing key
// is reported under its own name. The dereference of fallback is reached with a null pointer only
// if Fail returned, so this relies on Fail throwing.
std::string Text(const json& j, const char* key, LoadContext& ctx, const std::string* fallback = nullptr) {
    FieldScope scope(ctx, key);
    auto it = j.find(key);
    if (it == j.end()) {
        if (!fallback) ctx.Fail("missing");
        return *fallback;
    }
    if (!it->is_string()) ctx.Fail("expected a text");
    return it->get<std::string>();
}

// A missing key gives the fallback, but a key with the wrong type is an error and never falls
// back.
double Number(const json& j, const char* key, double fallback, LoadContext& ctx) {
    auto it = j.find(key);
    if (it == j.end()) return fallback;
    FieldScope scope(ctx, key);
    if (!it->is_number()) ctx.Fail("expected a number");
    return it->get<double>();
}

bool Flag(const json& j, const char* key, bool fallback, LoadContext& ctx) {
    auto it = j.find(key);
    if (it == j.end()) return fallback;
    FieldScope scope(ctx, key);
    if (!it->is_boolean()) ctx.Fail("expected true or false");
    return it->get<bool>();
}

// Null means the key is absent, while an empty list comes back as a valid pointer; callers that
// need an element must test both. The pointer points into the parsed document and lives only as
// long as it does.
const json* List(const json& j, const char* key, LoadContext& ctx) {
    auto it = j.find(key);
    if (it == j.end()) return nullptr;
    FieldScope scope(ctx, key);
    if (!it->is_array()) ctx.Fail("expected a list");
    return &*it;
}

// The range is tested before the cast, because converting a double outside int's range is
// undefined. 3.0 passes as 3 and 2.5 fails. The limit is the same on both sides, so -2147483648 is
// refused too.
int Whole(double d, LoadContext& ctx) {
    if (d != std::floor(d) || std::fabs(d) > 2147483647.0) ctx.Fail("expected a whole number");
    return static_cast<int>(d);
}

Controller::Parameter ParseParameter(const json& j, LoadContext& ctx) {
    CheckKeys(j, {"name", "type", "default"}, ctx);
    Controller::Parameter p;
    p.name = Text(j, "name", ctx);
    if (p.name.empty()) ctx.Fail("a parameter needs a name");
    const std::string type = Text(j, "type", ctx);
    if (type != "bool" && type != "trigger" && type != "int" && type != "float") {
        FieldScope scope(ctx, "type");
        ctx.Fail("unknown parameter type \"" + type + "\" (bool, int, float or trigger)");
    }
    // This scope stays open to the end of the function, so the failures below, including one
    // raised inside Whole, are reported against "default".
    FieldScope scope(ctx, "default");
    const auto def = j.find("default");
    const bool hasDefault = def != j.end();
    // Bool and trigger share the bool default, so a trigger may start out set. With no default
    // given it is false.
    if (type == "bool" || type == "trigger") {
        p.type = type == "bool" ? Controller::ParamType::Bool : Controller::ParamType::Trigger;
        if (hasDefault && !def->is_boolean()) ctx.Fail("expected true or false");
        p.defaultBool = hasDefault && def->get<bool>();
        return p;
    }
    if (hasDefault && !def->is_number()) ctx.Fail("expected a number");
    const double d = hasDefault ? def->get<double>() : 0;
    if (type == "int") {
        p.type = Controller::ParamType::Int;
        p.defaultInt = Whole(d, ctx);
    } else {
        p.type = Controller::ParamType::Float;
        p.defaultFloat = static_cast<float>(d);
    }
    return p;
}

// Turns a parameter name into its index in params and checks that the comparison suits the
// parameter's type. The index is what gets stored, so params must already be complete and keep its
// order afterwards.
Controller::Condition ParseCondition(const json& j, const std::vector<Controller::Parameter>& params,
                                     LoadContext& ctx) {
    using Mode = Controller::ConditionMode;
    using Type = Controller::ParamType;
    CheckKeys(j, {"param", "mode", "value"}, ctx);
    Controller::Condition c;
    const std::string name = Text(j, "param", ctx);
    // Parse refuses duplicate parameter names, so at most one entry matches and the loop needs no
    // break. An index still negative afterwards means the name was not found.
    for (size_t i = 0; i < params.size(); ++i)
        if (params[i].name == name) c.param = static_cast<int>(i);
    if (c.param < 0) {
        FieldScope scope(ctx, "param");
        ctx.Fail("unknown parameter \"" + name + "\"");
    }
    const Type type = params[static_cast<size_t>(c.param)].type;
    const std::string none;
    const std::string mode = Text(j, "mode", ctx, &none);
    // One row per mode name, with flags for the parameter types it may be used on. For example,
    // "equals" fits an int but not a float, while "greater" fits both.
    struct Entry {
        const char* name;
        Mode mode;
        bool bools, ints, floats, triggers;
    };
    static const Entry kModes[] = {
        {"true", Mode::True, true, false, false, false},      {"false", Mode::False, true, false, false, false},
        {"equals", Mode::Equals, false, true, false, false},  {"notEqual", Mode::NotEqual, false, true, false, false},
        {"greater", Mode::Greater, false, true, true, false}, {"less", Mode::Less, false, true, true, false},
        {"set", Mode::Set, false, false, false, true},
    };
    // A missing mode and an empty one are treated alike. A bool then tests for true and a trigger
    // for being set; a number has no natural default comparison, so it must name one.
    if (mode.empty()) {
        if (type == Type::Bool)
            c.mode = Mode::True;
        else if (type == Type::Trigger)
            c.mode = Mode::Set;
        else {
            FieldScope scope(ctx, "mode");
            ctx.Fail("a number parameter needs a mode");
        }
    } else {
        const Entry* found = nullptr;
        for (const Entry& e : kModes)
            if (mode == e.name) found = &e;
        const bool fits =
            found && ((type == Type::Bool && found->bools) || (type == Type::Int && found->ints) ||
                      (type == Type::Float && found->floats) || (type == Type::Trigger && found->triggers));
        // Covers both an unknown mode name and a known one on the wrong type, so found is not null
        // below this point.
        if (!fits) {
            FieldScope scope(ctx, "mode");
            ctx.Fail("mode \"" + mode + "\" does not apply to parameter \"" + name + "\"");
        }
        c.mode = found->mode;
    }
    const bool numeric = type == Type::Int || type == Type::Float;
    // Catches both mistakes at once: a number condition without a value, and a bool or trigger
    // condition that has one. It also guarantees that the key exists for the const lookups below,
    // where a missing key would be undefined behaviour.
    if (numeric != j.contains("value")) {
        FieldScope scope(ctx, "value");
        ctx.Fail(numeric ? "missing" : "a bool or trigger condition takes no value");
    }
    if (numeric) {
        FieldScope scope(ctx, "value");
        if (!j["value"].is_number()) ctx.Fail("expected a number");
        const double v = j["value"].get<double>();
        // An int parameter needs a whole value: "greater" with 2.5 fails to load instead of being
        // rounded. With 3, both intValue and floatValue are filled; a float parameter fills
        // floatValue alone.
        if (type == Type::Int) c.intValue = Whole(v, ctx);
        c.floatValue = static_cast<float>(v);
    }
    return c;
}

// The target is looked up among the states already in layer, so these must all be named
// beforehand, and a transition cannot lead to another layer. Only an any-state transition may
// carry canTransitionToSelf; for others CheckKeys refuses the key, so the flag read below stays
// false.
Controller::Transition ParseTransition(const json& j, const Controller::Layer& layer,
                                       const std::vector<Controller::Parameter>& params, bool anyState,
                                       LoadContext& ctx) {
    if (anyState)
        CheckKeys(j, {"to", "conditions", "hasExitTime", "exitTime", "duration", "offset", "canTransitionToSelf"}, ctx);
    else
        CheckKeys(j, {"to", "conditions", "hasExitTime", "exitTime", "duration", "offset"}, ctx);
    Controller::Transition t;
    const std::string to = Text(j, "to", ctx);
    for (size_t i = 0; i < layer.states.size(); ++i)
        if (layer.states[i].name == to) t.to = static_cast<int>(i);
    if (t.to < 0) {
        FieldScope scope(ctx, "to");
        ctx.Fail("no state \"" + to + "\" in layer \"" + layer.name + "\"");
    }
    if (const json* conds = List(j, "conditions", ctx))
        for (size_t i = 0; i < conds->size(); ++i) {
            FieldScope a(ctx, "conditions");
            FieldScope b(ctx, std::to_string(i));
            t.conditions.push_back(ParseCondition((*conds)[i], params, ctx));
        }
    t.hasExitTime = Flag(j, "hasExitTime", false, ctx);
    // The default of 1 is the end of the first pass through the state. There is a lower limit
    // only, so 2.5 is accepted as halfway through the third pass.
    t.exitTime = static_cast<float>(Number(j, "exitTime", 1, ctx));
    t.duration = static_cast<float>(Number(j, "duration", 0, ctx));
    t.offset = static_cast<float>(Number(j, "offset", 0, ctx));
    t.canTransitionToSelf = Flag(j, "canTransitionToSelf", false, ctx);
    if (t.exitTime < 0) {
        FieldScope scope(ctx, "exitTime");
        ctx.Fail("must not be negative");
    }
    if (t.offset < 0 || t.offset > 1) {
        FieldScope scope(ctx, "offset");
        ctx.Fail("must be within 0..1");
    }
    // An exitTime alone does not count here: without hasExitTime and without conditions, nothing
    // would ever hold the transition back.
    if (!t.hasExitTime && t.conditions.empty()) ctx.Fail("a transition needs conditions or an exit time");
    return t;
}

// Reads one event: a point within the state's normalized time, a method name and at most one
// argument. The key used, "int", "float" or "string", decides the type that arg holds.
Controller::Event ParseEvent(const json& j, LoadContext& ctx) {
    CheckKeys(j, {"time", "method", "int", "float", "string"}, ctx);
    Controller::Event e;
    {
        FieldScope scope(ctx, "time");
        if (!j.contains("time")) ctx.Fail("missing");
        e.time = static_cast<float>(Number(j, "time", 0, ctx));
        if (e.time < 0 || e.time > 1) ctx.Fail("must be within 0..1");
    }
    e.method = Text(j, "method", ctx);
    if (e.method.empty()) ctx.Fail("an event needs a method name");
    // Each argument key found overwrites arg, so the count is what tells that two were given. With
    // none, arg keeps its default.
    int args = 0;
    if (j.contains("int")) {
        ++args;
        FieldScope scope(ctx, "int");
        e.arg = Whole(Number(j, "int", 0, ctx), ctx);
    }
    if (j.contains("float")) {
        ++args;
        e.arg = static_cast<float>(Number(j, "float", 0, ctx));
    }
    if (j.contains("string")) {
        ++args;
        e.arg = Text(j, "string", ctx);
    }
    if (args > 1) ctx.Fail("an event takes at most one argument");
    return e;
}

// Fills everything but the transitions, which need every state's name first.
void ParseStateBody(const json& j, Controller::State& s, LoadContext& ctx) {
    CheckKeys(j, {"name", "tag", "clip", "length", "loop", "speed", "events", "behaviours", "transitions"}, ctx);
    const std::string empty;
    s.tag = Text(j, "tag", ctx, &empty);
    // A state without a clip name uses its own name as the clip, so s.name must be set before this
    // function is called.
    s.clip = Text(j, "clip", ctx, &s.name);
    // Both are checked in double, before the cast: a float would turn 1e39 into infinity and 1e-50 into 0. Out
    // of these ranges one frame would carry the state's time past what the frame's work can count.
    const double length = Number(j, "length", 1, ctx);
    // Written as a negated range so that a value which compares false with everything, such as
    // NaN, is refused as well.
    if (!(length >= Controller::kMinLength && length <= Controller::kMaxLength)) {
        FieldScope scope(ctx, "length");
        ctx.Fail(Log::Join("state \"", s.name, "\" has length ", length, "; it must be from ", Controller::kMinLength,
                           " to ", Controller::kMaxLength, " seconds"));
    }
    s.length = static_cast<float>(length);
    s.loop = Flag(j, "loop", false, ctx);
    const double speed = Number(j, "speed", 1, ctx);
    // The limit is on the magnitude, so negative speeds and 0 are valid.
    if (!(std::fabs(speed) <= Controller::kMaxSpeed)) {
        FieldScope scope(ctx, "speed");
        ctx.Fail(Log::Join("state \"", s.name, "\" has speed ", speed, "; it must be from -", Controller::kMaxSpeed,
                           " to ", Controller::kMaxSpeed));
    }
    s.speed = static_cast<float>(speed);
    if (const json* events = List(j, "events", ctx))
        for (size_t i = 0; i < events->size(); ++i) {
            FieldScope a(ctx, "events");
            FieldScope b(ctx, std::to_string(i));
            s.events.push_back(ParseEvent((*events)[i], ctx));
        }
    // Puts the events in time order while those at the same time keep their order in the file:
    // times 0.5 (a), 0.2 (b), 0.5 (c) become b, a, c.
    std::stable_sort(s.events.begin(), s.events.end(),
                     [](const Controller::Event& a, const Controller::Event& b) { return a.time < b.time; });
    if (const json* behaviours = List(j, "behaviours", ctx))
        for (size_t i = 0; i < behaviours->size(); ++i) {
            FieldScope a(ctx, "behaviours");
            FieldScope b(ctx, std::to_string(i));
            const json& name = (*behaviours)[i];
            if (!name.is_string()) ctx.Fail("expected a state behaviour name");
            // Only the name is stored, but it is checked here, so state behaviours must be
            // registered before a controller that uses them is loaded.
            if (!StateMachineBehaviour::IsRegistered(name.get<std::string>()))
                ctx.Fail("unknown state behaviour \"" + name.get<std::string>() + "\"");
            s.behaviours.push_back(name.get<std::string>());
        }
}

// Builds a layer in two passes over the same list. The first creates the states with names and
// hashes, the second fills in the rest; this lets state 0 have a transition to state 2, which
// comes later in the file.
Controller::Layer ParseLayer(const json& j, size_t index, const std::vector<Controller::Parameter>& params,
                             LoadContext& ctx) {
    CheckKeys(j, {"name", "entry", "weight", "states", "anyState"}, ctx);
    Controller::Layer layer;
    // Unnamed layers are named by position: index 0 becomes "Base Layer", index 2 becomes "Layer
    // 2". The name is settled before the states are read, as it goes into their full paths.
    const std::string fallback = index == 0 ? "Base Layer" : "Layer " + std::to_string(index);
    layer.name = Text(j, "name", ctx, &fallback);
    layer.weight = static_cast<float>(Number(j, "weight", 1, ctx));
    const json* states = List(j, "states", ctx);
    if (!states || states->empty()) ctx.Fail("a layer needs at least one state");
    for (size_t i = 0; i < states->size(); ++i) {
        FieldScope a(ctx, "states");
        FieldScope b(ctx, std::to_string(i));
        const json& sj = (*states)[i];
        // The full key check runs only in the second pass, so a non-object is caught here;
        // otherwise the error would be about a missing name.
        if (!sj.is_object()) ctx.Fail("expected an object");
        Controller::State s;
        s.name = Text(sj, "name", ctx);
        if (s.name.empty()) ctx.Fail("a state needs a name");
        for (const auto& other : layer.states)
            if (other.name == s.name) ctx.Fail("a second state named \"" + s.name + "\"");
        // State "Run" in "Base Layer" gets the path "Base Layer.Run". Both forms are hashed with
        // Animator::StringToHash, so they match hashes that game code makes with the same
        // function.
        s.fullPath = layer.name + "." + s.name;
        s.nameHash = Animator::StringToHash(s.name);
        s.fullPathHash = Animator::StringToHash(s.fullPath);
        layer.states.push_back(std::move(s));
    }
    for (size_t i = 0; i < states->size(); ++i) {
        FieldScope a(ctx, "states");
        FieldScope b(ctx, std::to_string(i));
        const json& sj = (*states)[i];
        // The reference stays valid because states no longer grows after the first pass.
        Controller::State& s = layer.states[i];
        ParseStateBody(sj, s, ctx);
        // The tag is read by ParseStateBody, so its hash cannot be made along with the other two.
        s.tagHash = Animator::StringToHash(s.tag);
        if (const json* transitions = List(sj, "transitions", ctx))
            for (size_t k = 0; k < transitions->size(); ++k) {
                FieldScope c(ctx, "transitions");
                FieldScope d(ctx, std::to_string(k));
                auto t = ParseTransition((*transitions)[k], layer, params, false, ctx);
                layer.states[i].transitions.push_back(std::move(t));
            }
    }
    if (j.contains("entry")) {
        const std::string entry = Text(j, "entry", ctx);
        // Clears the default entry so that an unknown name can be told from a match on index 0.
        // Without the "entry" key the default is left alone.
        layer.entry = -1;
        for (size_t i = 0; i < layer.states.size(); ++i)
            if (layer.states[i].name == entry) layer.entry = static_cast<int>(i);
        if (layer.entry < 0) {
            FieldScope scope(ctx, "entry");
            ctx.Fail("no state \"" + entry + "\" in layer \"" + layer.name + "\"");
        }
    }
    if (const json* any = List(j, "anyState", ctx))
        for (size_t k = 0; k < any->size(); ++k) {
            FieldScope a(ctx, "anyState");
            FieldScope b(ctx, std::to_string(k));
            layer.anyState.push_back(ParseTransition((*any)[k], layer, params, true, ctx));
        }
    return layer;
}

} // namespace

// Gives either a complete controller or null; a half-built one is dropped when an exception leaves
// the try block. The file argument serves as the name in error messages and as the controller's
// first name.
std::shared_ptr<AnimatorController> AnimatorController::Parse(const std::string& text, const std::string& file) {
    std::string error;
    auto parsed = JsonFile::Parse(text, file, error);
    if (!parsed) {
        Log::Error("Animator controller ", error);
        return nullptr;
    }
    const json& doc = *parsed;
    // Declared outside the try block so that the handler for JSON exceptions can still ask it for
    // the place.
    LoadContext ctx(file);
    auto c = std::make_shared<AnimatorController>();
    c->name_ = file;
    try {
        CheckKeys(doc, {"parameters", "layers"}, ctx);
        if (const json* params = List(doc, "parameters", ctx))
            for (size_t i = 0; i < params->size(); ++i) {
                FieldScope a(ctx, "parameters");
                FieldScope b(ctx, std::to_string(i));
                auto p = ParseParameter((*params)[i], ctx);
                // The check runs against the parameters added so far, before this one joins them.
                // Unique names keep the indices stored in conditions unambiguous.
                if (c->FindParameter(p.name) >= 0) ctx.Fail("a second parameter named \"" + p.name + "\"");
                c->parameters_.push_back(std::move(p));
            }
        const json* layers = List(doc, "layers", ctx);
        if (!layers || layers->empty()) ctx.Fail("a controller needs at least one layer");
        for (size_t i = 0; i < layers->size(); ++i) {
            FieldScope a(ctx, "layers");
            FieldScope b(ctx, std::to_string(i));
            auto layer = ParseLayer((*layers)[i], i, c->parameters_, ctx);
            if (c->FindLayer(layer.name) >= 0) ctx.Fail("a second layer named \"" + layer.name + "\"");
            c->layers_.push_back(std::move(layer));
        }
    } catch (const ContentError& err) {
        Log::Error("Animator controller ", err.what());
        // Content errors carry their own full message, while the JSON library knows nothing of the
        // context, so the next handler adds the place itself.
        return nullptr;
    } catch (const json::exception& err) {
        Log::Error("Animator controller ", ctx.Where(), ": ", err.what());
        return nullptr;
    }
    return c;
}

// Null stands for each kind of failure: file not found, not readable or not valid.
std::shared_ptr<AnimatorController> AnimatorController::Load(const std::string& path) {
    auto file = Resources::FindFile(path, {".json"});
    if (!file) {
        Log::Error("Animator controller \"", path, "\" not found under ", Resources::ResourcesDir().string());
        return nullptr;
    }
    auto text = Resources::ReadFile(*file);
    if (!text) return nullptr;
    auto c = Parse(*text, file->string());
    // Parse is given the real file path, so its errors point to the file on disk; a loaded
    // controller is then renamed to the path the caller asked for.
    if (c) c->name_ = path;
    return c;
}

// An exact, case-sensitive search that gives the index or -1. Parse calls it while the list is
// still growing, so it sees only what has been added by then.
int AnimatorController::FindParameter(std::string_view name) const {
    for (size_t i = 0; i < parameters_.size(); ++i)
        if (parameters_[i].name == name) return static_cast<int>(i);
    return -1;
}

int AnimatorController::FindLayer(std::string_view name) const {
    for (size_t i = 0; i < layers_.size(); ++i)
        if (layers_[i].name == name) return static_cast<int>(i);
    return -1;
}

int AnimatorController::FindState(int layer, std::string_view name) const {
    // The sign is tested before the cast, since -1 as a size_t would be a huge number. A bad layer
    // thus gives the same -1 as an unknown state.
    if (layer < 0 || static_cast<size_t>(layer) >= layers_.size()) return -1;
    const auto& states = layers_[static_cast<size_t>(layer)].states;
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return static_cast<int>(i);
    return -1;
}

} // namespace eng
