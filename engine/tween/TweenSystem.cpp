/*
 * Keeps the list of running tweens and moves it forward once per frame through a hook that lives
 * as long as the system. The bulk operations share one walk over that list, which skips dead and
 * nested tweens, while the list itself shrinks at the end of a tick. Callbacks may add tweens
 * during either walk, so both go by index up to a count taken beforehand.
 */
#include "engine/tween/TweenSystem.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"

namespace eng {

TweenSystem::TweenSystem(Engine& engine) : engine_(engine) {
    hook_ = engine_.AddHook(FramePhase::Tween, [this] { Tick(); });
}

TweenSystem::~TweenSystem() {
    engine_.RemoveHook(hook_);
}

void TweenSystem::Add(std::shared_ptr<Tween> tween) {
    if (tween) tweens_.push_back(std::move(tween));
}

void TweenSystem::Tick() {
    const float scaled = Time::deltaTime();
    const float unscaled = Time::unscaledDeltaTime();
    const size_t count = tweens_.size();
    for (size_t i = 0; i < count; ++i) {
        std::shared_ptr<Tween> t = tweens_[i]; // keeps it alive through its callbacks
        // A sequence drives its own children, so advancing a nested tween here too would move it
        // twice in a frame.
        if (!t->active() || t->nested()) continue;
        t->Advance(t->unscaled() ? unscaled : scaled);
    }
    // Erasing waits until the loop is done, because removing entries earlier would shift the
    // indices still to be visited.
    std::erase_if(tweens_, [](const std::shared_ptr<Tween>& t) { return !t->active() || t->nested(); });
}

template <class F> int TweenSystem::ForEachLive(const Object* target, F&& f) {
    int n = 0;
    const size_t count = tweens_.size(); // tweens made by the callbacks of these are left alone
    for (size_t i = 0; i < count && i < tweens_.size(); ++i) {
        std::shared_ptr<Tween> t = tweens_[i];
        if (!t->active() || t->nested() || (target && !t->HasTarget(target))) continue;
        f(*t);
        ++n;
    }
    return n;
}

int TweenSystem::Kill(const Object* target, bool complete) {
    // A null target means every live tween to ForEachLive, so it must be stopped here; KillAll
    // passes null on purpose.
    if (!target) return 0;
    return ForEachLive(target, [complete](Tween& t) { t.Kill(complete); });
}

int TweenSystem::KillAll(bool complete) {
    return ForEachLive(nullptr, [complete](Tween& t) { t.Kill(complete); });
}

int TweenSystem::Pause(const Object* target) {
    if (!target) return 0;
    return ForEachLive(target, [](Tween& t) { t.Pause(); });
}

int TweenSystem::Play(const Object* target) {
    if (!target) return 0;
    return ForEachLive(target, [](Tween& t) { t.Play(); });
}

bool TweenSystem::IsTweening(const Object* target) const {
    if (!target) return false;
    for (const auto& t : tweens_)
        if (t->active() && !t->nested() && t->HasTarget(target)) return true;
    return false;
}

int TweenSystem::ActiveCount() const {
    int n = 0;
    for (const auto& t : tweens_)
        if (t->active() && !t->nested()) ++n;
    return n;
}

} // namespace eng
