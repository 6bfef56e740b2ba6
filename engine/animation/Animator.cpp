/*
 * Plays an animator controller: one current state per layer, parameters that drive transitions,
 * behaviours told of enter, update and exit, and events sent to the object's components. Queries,
 * parameter calls and Play first go through Sync, which binds a changed controller and rebuilds
 * the playback data. Advance does a frame in fixed phases: pending enters, transitions, time,
 * events, updates. Callbacks may change the state, swap the controller or disable the animator, so
 * a bind generation and a serial per layer tell the running frame when to stop.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/AnimatorSystem.h"
#include "engine/animation/StateMachineBehaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"

#include <cmath>

namespace eng {

namespace {
using Controller = AnimatorController;
// More passes than this in one frame only fire the events of the last ones: a frame's work for a state stays
// bounded however short its loop or fast its play.
constexpr int kMaxEventPasses = 4;
} // namespace

// Bytes are hashed as unsigned char, so the result does not depend on whether char is signed. The
// hash may come out negative: an empty name gives -2128831035.
int Animator::StringToHash(std::string_view name) {
    uint32_t h = 2166136261u; // FNV-1a
    for (unsigned char c : name) {
        h ^= c;
        h *= 16777619u;
    }
    return static_cast<int>(h);
}

void Animator::Register(TypeBuilder<Animator>& t) {
    t.field("controller", &Animator::controller)
        .field("speed", &Animator::speed)
        .field("updateMode", &Animator::updateMode);
}

// False once the animator is destroyed, bound again or no longer active. Code that has just run a
// callback asks this before it touches a member, since the layers may have been rebuilt or be
// gone.
bool Animator::Guard::ok() const {
    const Animator* a = self.get();
    return a && a->generation_ == generation && a->isActiveAndEnabled();
}

// ---- controller binding

bool Animator::Sync() {
    // The result tells whether this call bound anew. The branches that find the binding unchanged
    // clear it.
    bool rebound = true;
    if (!controller.path().empty()) {
        // Only the paths are compared, so the reference is resolved once per path and not on every
        // query.
        if (controller.path() == boundPath_)
            rebound = false;
        else {
            boundPath_ = controller.path();
            Bind(controller.shared());
        }
    } else {
        boundPath_.clear();
        auto c = controller.shared(); // no path: nothing to load
        if (c == bound_)
            rebound = false;
        else
            Bind(std::move(c));
    }
    // Enabled again: start over before the first use, which may come from an owner enabled earlier in the same
    // activation; what it sets then must hold.
    if (resetPending_ && isActiveAndEnabled()) {
        resetPending_ = false;
        // A bind just done above has already reset everything, so it is not done twice.
        if (!rebound) Bind(bound_);
        rebound = true;
    }
    return rebound;
}

// Starts playback from scratch: default parameter values, entry states and new behaviour
// instances. The controller is taken by value because Sync and Rebind pass bound_ itself.
void Animator::Bind(std::shared_ptr<AnimatorController> c) {
    bound_ = std::move(c);
    // Raised even when the new controller is null or the same one, so every guard taken earlier
    // fails from here on.
    ++generation_;
    params_.clear();
    layers_.clear();
    warnedNoController_ = false;
    if (!bound_) return;
    for (const Controller::Parameter& p : bound_->parameters()) {
        Param v;
        v.b = p.defaultBool;
        v.i = p.defaultInt;
        v.f = p.defaultFloat;
        params_.push_back(v);
    }
    for (const Controller::Layer& src : bound_->layers()) {
        Layer l;
        l.state = src.entry;
        // One list per state, at the state's own index, so the current state number finds its
        // behaviours directly. Names for which Create gives nothing are skipped.
        l.behaviours.resize(src.states.size());
        for (size_t s = 0; s < src.states.size(); ++s)
            for (const std::string& name : src.states[s].behaviours)
                if (auto b = StateMachineBehaviour::Create(name)) l.behaviours[s].push_back(std::move(b));
        layers_.push_back(std::move(l));
    }
}

AnimatorController* Animator::runtimeAnimatorController() const {
    Sync();
    return bound_.get();
}

void Animator::SetRuntimeAnimatorController(AssetRef<AnimatorController> c) {
    controller = std::move(c);
    // Without this the next Sync would see a different path and bind again, losing whatever was
    // played or set in between.
    boundPath_ = controller.path();
    Bind(controller.shared());
}

// Sync picks up a changed controller first; the bind after it then restarts playback even if
// nothing had changed.
void Animator::Rebind() {
    Sync();
    Bind(bound_);
}

void Animator::OnEnable() {
    Sync();
    if (Engine* e = Engine::Current()) e->Module<AnimatorSystem>().Add(*this);
}

// Only marks the reset. Parameters and states stay readable while disabled, and Sync drops them at
// the first use once the animator is enabled again.
void Animator::OnDisable() {
    resetPending_ = true;
    if (Engine* e = Engine::Current())
        if (auto* system = e->FindModule<AnimatorSystem>()) system->Remove(*this);
}

// The reports are remembered in the engine's animator system, not in this object, so animators
// that share a key also share one warning. Without an engine nothing is logged.
void Animator::WarnOnce(const std::string& key, const std::string& message) const {
    Engine* e = Engine::Current();
    if (e && e->Module<AnimatorSystem>().FirstReport(key)) Log::Warning(message);
}

// ---- parameters

int Animator::ParamIndex(std::string_view name, Kind kind) const {
    // The index returned fits both the controller's parameters and params_, because Bind fills the
    // second in the order of the first. -1 means the call is to be ignored: setters do nothing and
    // getters return false or zero.
    Sync();
    if (!bound_) {
        if (!warnedNoController_) {
            warnedNoController_ = true;
            Log::Warning("Animator on '", gameObject().name(), "' has no controller; parameter '", name,
                         "' is ignored");
        }
        return -1;
    }
    const int i = bound_->FindParameter(name);
    if (i < 0) {
        WarnOnce("param:" + bound_->name() + ":" + std::string(name),
                 Log::Join("Animator on '", gameObject().name(), "': controller '", bound_->name(),
                           "' has no parameter '", name, "'"));
        return -1;
    }
    using Type = Controller::ParamType;
    const Type type = bound_->parameters()[static_cast<size_t>(i)].type;
    // Bools and triggers share the same storage, so either kind of call works on both. Numbers
    // must match exactly: GetInteger on a float parameter warns and returns 0.
    const bool fits = kind == Kind::Int     ? type == Type::Int
                      : kind == Kind::Float ? type == Type::Float
                                            : type == Type::Bool || type == Type::Trigger;
    if (!fits) {
        // Indexed by Kind, so the order here must follow that enum.
        static const char* const kNames[] = {"a bool", "an int", "a float", "a trigger"};
        WarnOnce("type:" + bound_->name() + ":" + std::string(name),
                 Log::Join("Animator on '", gameObject().name(), "': parameter '", name, "' of controller '",
                           bound_->name(), "' is not ", kNames[static_cast<int>(kind)], " parameter"));
        return -1;
    }
    return i;
}

void Animator::SetBool(std::string_view name, bool value) {
    // ParamIndex runs before params_ is touched, so the value lands in the current binding and not
    // in one about to be replaced.
    if (int i = ParamIndex(name, Kind::Bool); i >= 0) params_[static_cast<size_t>(i)].b = value;
}
bool Animator::GetBool(std::string_view name) const {
    const int i = ParamIndex(name, Kind::Bool);
    return i >= 0 && params_[static_cast<size_t>(i)].b;
}
void Animator::SetInteger(std::string_view name, int value) {
    if (int i = ParamIndex(name, Kind::Int); i >= 0) params_[static_cast<size_t>(i)].i = value;
}
int Animator::GetInteger(std::string_view name) const {
    const int i = ParamIndex(name, Kind::Int);
    return i >= 0 ? params_[static_cast<size_t>(i)].i : 0;
}
void Animator::SetFloat(std::string_view name, float value) {
    if (int i = ParamIndex(name, Kind::Float); i >= 0) params_[static_cast<size_t>(i)].f = value;
}
float Animator::GetFloat(std::string_view name) const {
    const int i = ParamIndex(name, Kind::Float);
    return i >= 0 ? params_[static_cast<size_t>(i)].f : 0.f;
}
// Stays set until a transition that has it as a condition is taken, ResetTrigger clears it or the
// animator is bound again.
void Animator::SetTrigger(std::string_view name) {
    if (int i = ParamIndex(name, Kind::Trigger); i >= 0) params_[static_cast<size_t>(i)].b = true;
}
void Animator::ResetTrigger(std::string_view name) {
    if (int i = ParamIndex(name, Kind::Trigger); i >= 0) params_[static_cast<size_t>(i)].b = false;
}

// ---- queries

int Animator::layerCount() const {
    Sync();
    return static_cast<int>(layers_.size());
}

// Also does the Sync for its callers. True implies a bound controller, since layers_ is empty
// without one; that is why they use bound_ unchecked afterwards. A missing controller gives false
// without a warning.
bool Animator::ValidLayer(int layer) const {
    Sync();
    if (layer >= 0 && static_cast<size_t>(layer) < layers_.size()) return true;
    if (bound_)
        WarnOnce("layer:" + bound_->name() + ":" + std::to_string(layer),
                 Log::Join("Animator on '", gameObject().name(), "': controller '", bound_->name(), "' has no layer ",
                           layer));
    return false;
}

std::string Animator::GetLayerName(int layer) const {
    return ValidLayer(layer) ? bound_->layers()[static_cast<size_t>(layer)].name : std::string();
}

int Animator::GetLayerIndex(std::string_view name) const {
    Sync();
    return bound_ ? bound_->FindLayer(name) : -1;
}

// The layer must already be checked. The time is not wrapped, so 2.5 on a looping state means
// halfway through the third pass.
AnimatorStateInfo Animator::Info(size_t layer) const {
    const Layer& l = layers_[layer];
    const Controller::State& s = bound_->layers()[layer].states[static_cast<size_t>(l.state)];
    AnimatorStateInfo info;
    info.name = s.name;
    info.fullPath = s.fullPath;
    info.tag = s.tag;
    info.shortNameHash = s.nameHash;
    info.fullPathHash = s.fullPathHash;
    info.tagHash = s.tagHash;
    info.normalizedTime = static_cast<float>(l.time);
    // Seconds at the state's own speed, whatever its direction: length 2 at speed -4 gives 0.5.
    // Speed 0 keeps the plain length and avoids the division. The animator's speed is not
    // included.
    info.length = s.speed != 0 ? s.length / std::fabs(s.speed) : s.length;
    info.speed = s.speed;
    info.loop = s.loop;
    return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    return ValidLayer(layer) ? Info(static_cast<size_t>(layer)) : AnimatorStateInfo{};
}

// One entry at most, as a layer plays a single state and nothing is blended.
std::vector<AnimatorClipInfo> Animator::GetCurrentAnimatorClipInfo(int layer) const {
    if (!ValidLayer(layer)) return {};
    const size_t li = static_cast<size_t>(layer);
    const Controller::State& s = bound_->layers()[li].states[static_cast<size_t>(layers_[li].state)];
    return {AnimatorClipInfo{s.clip, s.length, 1.f}};
}

std::string Animator::GetCurrentClipName(int layer) const {
    auto clips = GetCurrentAnimatorClipInfo(layer);
    return clips.empty() ? std::string() : clips.front().clipName;
}

// ---- playing states

bool Animator::Resolve(std::string_view name, int layer, int& outLayer, int& outState) const {
    // Takes a bare state name or one prefixed with its layer. On a layer named "Base", "Base.Run"
    // is looked up as "Run" first and then as written, so state names with dots still work. A
    // negative layer searches all of them in order and the first match wins; a layer out of range
    // finds nothing.
    const auto& layers = bound_->layers();
    auto inLayer = [&](size_t l) {
        const std::string& lname = layers[l].name;
        if (name.size() > lname.size() + 1 && name.substr(0, lname.size()) == lname && name[lname.size()] == '.') {
            const int s = bound_->FindState(static_cast<int>(l), name.substr(lname.size() + 1));
            if (s >= 0) return s;
        }
        return bound_->FindState(static_cast<int>(l), name);
    };
    for (size_t l = 0; l < layers.size(); ++l) {
        if (layer >= 0 && static_cast<size_t>(layer) != l) continue;
        if (int s = inLayer(l); s >= 0) {
            outLayer = static_cast<int>(l);
            outState = s;
            return true;
        }
    }
    return false;
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
    Sync();
    if (!bound_) {
        if (!warnedNoController_) {
            warnedNoController_ = true;
            Log::Warning("Animator on '", gameObject().name(), "' has no controller; cannot play '", state, "'");
        }
        return;
    }
    int li = -1, si = -1;
    if (!Resolve(state, layer, li, si)) {
        WarnOnce("play:" + bound_->name() + ":" + std::string(state) + ":" + std::to_string(layer),
                 Log::Join("Animator on '", gameObject().name(), "': no state '", state, "' in controller '",
                           bound_->name(), "'", layer >= 0 ? Log::Join(" layer ", layer) : std::string()));
        return;
    }
    const size_t l = static_cast<size_t>(li);
    // Negative infinity stands for no given start time: a state already playing is left alone and
    // another starts at 0. A finite time restarts even the current state.
    if (std::isinf(normalizedTime) && normalizedTime < 0) {
        if (layers_[l].state == si) return;
        normalizedTime = 0;
    }
    // The result can be dropped, because nothing here touches the animator after the callbacks.
    ChangeState(l, si, normalizedTime, Guard{Ref<Animator>(this), generation_});
}

// The fade duration is ignored: the switch happens at once, as with Play.
void Animator::CrossFade(std::string_view state, float, int layer, float normalizedTime) {
    Play(state, layer, normalizedTime);
}

// False means the guard failed and the caller must stop using the layers. True also covers a
// callback that has already moved the layer on to another state.
bool Animator::ChangeState(size_t li, int state, double time, const Guard& guard) {
    Layer& l = layers_[li];
    // A state whose enter never ran gets no exit either, which keeps the two paired.
    const bool wasEntered = l.entered;
    const int old = l.state;
    // Taken before the layer is overwritten, so the exit callbacks are told about the state being
    // left. The behaviours are copied for the same reason, and to keep them alive if the
    // controller is swapped.
    const AnimatorStateInfo oldInfo = Info(li);
    const auto oldBehaviours = l.behaviours[static_cast<size_t>(old)];
    l.state = state;
    l.time = time;
    l.eventsFrom = time;
    // An event placed exactly at the start time still has to fire; later intervals leave out their
    // start.
    l.eventsInclusive = true;
    l.lastEval = time;
    l.entered = false;
    const uint32_t serial = ++l.serial;
    // Not playing: the enter waits for the next frame it plays.
    if (!isActiveAndEnabled()) return true;
    if (wasEntered)
        for (const auto& b : oldBehaviours) {
            b->OnStateExit(*this, oldInfo, static_cast<int>(li));
            if (!guard.ok()) return false;
            // An exit callback played something else and that call has done its own enter. Since
            // entered was still false, the state skipped over got no exit.
            if (layers_[li].serial != serial) return true;
        }
    // Set before the callbacks, so a Play from OnStateEnter sends this state its exit and Advance
    // does not enter it again.
    layers_[li].entered = true;
    return RunCallbacks(li, Phase::Enter, guard);
}

bool Animator::RunCallbacks(size_t li, Phase phase, const Guard& guard) {
    const uint32_t serial = layers_[li].serial;
    // A copy: the callbacks may swap the controller, which drops the animator's instances.
    const auto list = layers_[li].behaviours[static_cast<size_t>(layers_[li].state)];
    if (list.empty()) return true;
    // Taken once, so every behaviour in the list sees the same values even if an earlier one
    // changes something.
    const AnimatorStateInfo info = Info(li);
    const int layer = static_cast<int>(li);
    for (const auto& b : list) {
        if (phase == Phase::Enter)
            b->OnStateEnter(*this, info, layer);
        else if (phase == Phase::Update)
            b->OnStateUpdate(*this, info, layer);
        else
            b->OnStateExit(*this, info, layer);
        if (!guard.ok()) return false;
        // The layer has moved on, so the remaining behaviours of the old state are skipped.
        if (layers_[li].serial != serial) return true;
    }
    return true;
}

// ---- the frame

bool Animator::Holds(const Controller::Condition& c) const {
    using Mode = Controller::ConditionMode;
    // Bind sizes params_ from the same controller the condition comes from, so the index fits.
    const Param& p = params_[static_cast<size_t>(c.param)];
    const bool isInt = bound_->parameters()[static_cast<size_t>(c.param)].type == Controller::ParamType::Int;
    switch (c.mode) {
    case Mode::True:
    case Mode::Set:
        return p.b;
    case Mode::False:
        return !p.b;
    case Mode::Equals:
        return p.i == c.intValue;
    case Mode::NotEqual:
        return p.i != c.intValue;
    case Mode::Greater:
        // Both comparisons are strict, and the parameter's type picks which of the two stored
        // numbers counts.
        return isInt ? p.i > c.intValue : p.f > c.floatValue;
    case Mode::Less:
        return isInt ? p.i < c.intValue : p.f < c.floatValue;
    }
    return false;
}

bool Animator::ExitReached(float exitTime, bool loop, const Layer& l) const {
    const double t = l.time, e = exitTime;
    if (t < e) return false;
    // An exit time of 1 or more counts whole passes and stays reached once passed: 2.5 holds from
    // halfway through the third pass on.
    if (!loop || e >= 1) return true;
    // A looping state reaches an exit time below 1 again in every pass, also when one long
    // frame stepped over it since the last check.
    if (t - std::floor(t) >= e) return true;
    // Counts crossings of the exit point since the last check. With exit time 0.75, a step from
    // 0.7 to 1.2 gives 0 > -1, so it was crossed; from 0.8 to 1.2 gives 0 > 0, so it was not.
    return std::floor(t - e) > std::floor(l.lastEval - e);
}

// Any-state transitions go before the current state's own, and in each list the first one that
// passes wins, so their order in the controller is their priority.
bool Animator::PickTransition(size_t li, int& target, float& offset) {
    Layer& l = layers_[li];
    const Controller::Layer& src = bound_->layers()[li];
    const Controller::State& cur = src.states[static_cast<size_t>(l.state)];
    auto passes = [&](const Controller::Transition& t) {
        if (t.hasExitTime && !ExitReached(t.exitTime, cur.loop, l)) return false;
        for (const auto& c : t.conditions)
            if (!Holds(c)) return false;
        return true;
    };
    const Controller::Transition* chosen = nullptr;
    for (const auto& t : src.anyState) {
        // Otherwise a condition that stays true would restart the state every frame.
        if (t.to == l.state && !t.canTransitionToSelf) continue;
        if (passes(t)) {
            chosen = &t;
            break;
        }
    }
    if (!chosen)
        for (const auto& t : cur.transitions)
            if (passes(t)) {
                chosen = &t;
                break;
            }
    // Moved only after the tests, so that all transitions measure from the same earlier time, and
    // also when none was taken.
    l.lastEval = l.time;
    if (!chosen) return false;
    // Only the chosen transition uses up its triggers. The layers share the parameters, so a
    // trigger taken by one layer is already down when a later layer looks.
    for (const auto& c : chosen->conditions)
        if (bound_->parameters()[static_cast<size_t>(c.param)].type == Controller::ParamType::Trigger)
            params_[static_cast<size_t>(c.param)].b = false;
    target = chosen->to;
    offset = chosen->offset;
    return true;
}

bool Animator::SendEvent(const Controller::Event& e, const Guard& guard) {
    // Every component with the method receives the event. They are collected first as references,
    // because a receiver may add or destroy components; those gone by their turn are skipped.
    std::vector<Ref<Behaviour>> targets;
    for (const auto& c : gameObject().components())
        if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && !b->dying() && b->type().FindMethod(e.method))
            targets.emplace_back(b);
    if (targets.empty()) {
        // The text is made only for the first report: a short loop may cross the event many times a second.
        Engine* engine = Engine::Current();
        if (engine && engine->Module<AnimatorSystem>().FirstReport("event:" + e.method))
            Log::Warning("Animator on '", gameObject().name(), "': animation event '", e.method, "' has no receiver");
        return true;
    }
    for (const auto& r : targets) {
        if (Behaviour* b = r.get()) b->CallMethod(e.method, e.arg);
        if (!guard.ok()) return false;
    }
    return true;
}

// Fires the events between the last checked time and now, the end included. An event at 0.5 in a
// looping state going from 0.4 to 1.6 fires twice, at 0.5 and 1.5.
bool Animator::FireEvents(size_t li, const Guard& guard) {
    Layer& l = layers_[li];
    const double from = l.eventsFrom;
    const double to = l.time;
    const bool inclusive = l.eventsInclusive;
    if (!(to > from)) {
        // Frozen, or playing backwards: nothing was crossed going forward.
        l.eventsFrom = to;
        return true;
    }
    // Stored before anything is sent: an early return must not fire the same stretch again, and an
    // event that changes the state sets these fields itself.
    l.eventsFrom = to;
    l.eventsInclusive = false;
    const Controller::State& s = bound_->layers()[li].states[static_cast<size_t>(l.state)];
    if (s.events.empty()) return true;
    const uint32_t serial = l.serial;
    // Pass numbers stay doubles: a fast animator's time outgrows every integer type.
    double first = s.loop ? std::floor(from) : 0;
    // A state that does not loop has pass 0 only, so its events fire once though its time runs on
    // past 1.
    const double last = s.loop ? std::floor(to) : 0;
    // Going from 0.2 to 10.3 gives passes 0 to 10, which is cut to 6 to 10.
    if (last - first > kMaxEventPasses) first = last - kMaxEventPasses;
    // Counts with a small integer because adding 1 to a very large double may not change it, and
    // the loop would never end.
    for (int k = 0; k <= kMaxEventPasses && first + k <= last; ++k) {
        const double pass = first + k;
        for (const Controller::Event& e : s.events) {
            const double at = pass + e.time;
            if (at < from || (at == from && !inclusive) || at > to) continue;
            if (!SendEvent(e, guard)) return false;
            if (layers_[li].serial != serial) return true; // an event changed the state
        }
    }
    return true;
}

void Animator::Advance(float dt) {
    Sync();
    if (!bound_ || !isActiveAndEnabled()) return;
    // Held for the frame: state data and events stay valid if a callback swaps the controller.
    const std::shared_ptr<AnimatorController> keep = bound_;
    // Shared by all the phases below: once a callback breaks it, the rest of the frame is dropped.
    const Guard guard{Ref<Animator>(this), generation_};
    const size_t n = layers_.size();
    for (size_t i = 0; i < n; ++i) {
        // Enters left waiting by a new binding or by a state change made while the animator was
        // not playing.
        if (layers_[i].entered) continue;
        layers_[i].entered = true;
        if (!RunCallbacks(i, Phase::Enter, guard)) return;
    }
    for (size_t i = 0; i < n; ++i) {
        int target = -1;
        float offset = 0;
        // A state entered here is already moved by this frame's time below.
        if (PickTransition(i, target, offset) && !ChangeState(i, target, offset, guard)) return;
    }
    const double delta = static_cast<double>(dt) * speed;
    for (size_t i = 0; i < n; ++i) {
        const Controller::State& s = keep->layers()[i].states[static_cast<size_t>(layers_[i].state)];
        // Time is kept in passes, not seconds: 0.5 s at animator speed 2 and state speed 1 adds
        // 0.25 to a state of length 4. A negative speed runs it backwards.
        layers_[i].time += delta * s.speed / s.length;
    }
    // Starts after all layers have moved, so a receiver that asks about another layer gets this
    // frame's time. Updates come last and go to the state the events left behind.
    for (size_t i = 0; i < n; ++i)
        if (!FireEvents(i, guard)) return;
    for (size_t i = 0; i < n; ++i)
        if (!RunCallbacks(i, Phase::Update, guard)) return;
}

} // namespace eng
