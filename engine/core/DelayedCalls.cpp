/*
 * Keeps calls by method name and runs the due ones at each Tick. Add refuses a name the target's
 * type does not register, and measures the delay in game time. Cancel just marks entries dead,
 * since it may be called by a method that Tick is running, and Tick erases them once its pass is
 * over.
 */
#include "engine/core/DelayedCalls.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/TypeInfo.h"

#include <set>

namespace eng {

namespace {
// A missing method is reported once per type and name, not at every call.
void ReportMissing(const Behaviour& b, std::string_view method) {
    static std::set<std::pair<std::string, std::string>> reported;
    // The insertion succeeds the first time alone, which is what limits the message.
    if (reported.emplace(b.type().name, std::string(method)).second)
        Log::Error("Trying to Invoke method: ", b.type().name, ".", method, " couldn't be called.");
}
} // namespace

void DelayedCalls::Add(Behaviour& target, std::string_view method, float delay, float repeatRate) {
    if (!target.type().FindMethod(method)) {
        ReportMissing(target, method);
        return;
    }
    Call c;
    c.target = &target;
    c.raw = &target;
    c.method = std::string(method);
    c.due = Time::timeAsDouble() + (delay > 0 ? delay : 0);
    c.repeat = repeatRate;
    calls_.push_back(std::move(c));
}

void DelayedCalls::Cancel(const Behaviour& target, std::string_view method) {
    for (Call& c : calls_)
        if (c.raw == &target && (method.empty() || c.method == method)) c.dead = true;
}

bool DelayedCalls::IsPending(const Behaviour& target, std::string_view method) const {
    // A new behaviour could sit at the address of a destroyed one, so a matching raw pointer
    // counts just while the reference still resolves.
    for (const Call& c : calls_)
        if (!c.dead && c.raw == &target && (method.empty() || c.method == method) && c.target.get()) return true;
    return false;
}

void DelayedCalls::Tick() {
    const double now = Time::timeAsDouble();
    const size_t n = calls_.size(); // calls added during the pass wait for the next frame
    for (size_t i = 0; i < n; ++i) {
        if (calls_[i].dead || calls_[i].due > now) continue;
        Behaviour* b = calls_[i].target.get();
        if (!b) {
            calls_[i].dead = true;
            continue;
        }
        // Copied because the called method may add calls and so move the whole list in memory.
        const std::string method = calls_[i].method;
        // Settled before the call, so a cancel from inside the method holds. The next time builds
        // on the planned one: due at 1.0 with a repeat of 0.5 and run at 1.2, it is due again at
        // 1.5, not 1.7.
        if (calls_[i].repeat > 0)
            calls_[i].due += calls_[i].repeat;
        else
            calls_[i].dead = true;
        b->CallMethod(method); // may add or cancel calls: index access only
    }
    std::erase_if(calls_, [](const Call& c) { return c.dead || !c.target.get(); });
}

} // namespace eng
