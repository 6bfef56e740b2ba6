/*
 * Passes a behaviour's enabling, routines and delayed calls on to the current Engine, which owns
 * the runners and per-frame lists. Without an engine SetEnabled just writes the flag, and the
 * other forwarding calls do nothing or return an empty or false result. Starting work needs an
 * active object that is not dying, while stopping and cancelling have no such condition.
 * CallMethod needs no engine, as it looks the method up in the type record.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/DelayedCalls.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RoutineRunner.h"
#include "engine/core/TypeInfo.h"

namespace eng {

Behaviour::~Behaviour() {
    // The engine's per-frame lists hold plain pointers, so they must let go before the memory
    // does.
    if (Engine* e = Engine::Current()) e->Forget(*this);
}

void Behaviour::SetEnabled(bool enabled) {
    if (Engine* e = Engine::Current())
        e->SetEnabled(*this, enabled);
    else
        enabled_ = enabled;
}

bool Behaviour::isActiveAndEnabled() const {
    return enabled_ && gameObject().activeInHierarchy();
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    Engine* e = Engine::Current();
    if (!e) return {};
    // The enabled flag is not consulted: a disabled behaviour on an active object can still start
    // routines.
    if (!gameObject().activeInHierarchy() || dying()) {
        Log::Error("Routine couldn't be started because the object '", name(), "' is inactive");
        return {};
    }
    return RoutineHandle{e->routines().Start(this, std::move(routine))};
}

void Behaviour::StopRoutine(RoutineHandle handle) {
    if (Engine* e = Engine::Current(); e && handle) e->routines().Stop(*this, handle.id);
}

void Behaviour::StopAllRoutines() {
    if (Engine* e = Engine::Current()) e->routines().StopAll(this);
}

// Delayed calls follow routines: refused while the object is inactive, as deactivation cancels them.
bool Behaviour::CanSchedule(const char* what, std::string_view method) const {
    if (gameObject().activeInHierarchy() && !dying()) return true;
    Log::Error(what, " of ", method, " couldn't be started because the object '", name(), "' is inactive");
    return false;
}

void Behaviour::Invoke(std::string_view method, float delay) {
    Engine* e = Engine::Current();
    if (e && CanSchedule("Invoke", method)) e->delayedCalls().Add(*this, method, delay);
}

void Behaviour::InvokeRepeating(std::string_view method, float delay, float rate) {
    Engine* e = Engine::Current();
    // DelayedCalls takes a repeat of zero or less as a single call, so a rate of 0 becomes 0.0001
    // seconds. As a tick runs a call at most once, that means about once a frame.
    if (e && CanSchedule("InvokeRepeating", method))
        e->delayedCalls().Add(*this, method, delay, rate > 0 ? rate : 0.0001f);
}

void Behaviour::CancelInvoke() {
    if (Engine* e = Engine::Current()) e->delayedCalls().Cancel(*this);
}

void Behaviour::CancelInvoke(std::string_view method) {
    if (Engine* e = Engine::Current()) e->delayedCalls().Cancel(*this, method);
}

bool Behaviour::IsInvoking() const {
    Engine* e = Engine::Current();
    return e && e->delayedCalls().IsPending(*this);
}

bool Behaviour::IsInvoking(std::string_view method) const {
    Engine* e = Engine::Current();
    return e && e->delayedCalls().IsPending(*this, method);
}

bool Behaviour::CallMethod(std::string_view method, const Value& arg) {
    // An unknown name is reported through the result alone, with nothing logged.
    const MethodInfo* m = type().FindMethod(method);
    if (!m) return false;
    m->call(*this, arg);
    return true;
}

} // namespace eng
