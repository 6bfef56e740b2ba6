/*
 * Holds handles to the registered animators and steps each one from a hook that lives as long as
 * the system. Registration may change in the middle of a frame, so a tick walks a copy of the list
 * and tests each entry again just before advancing it.
 */
#include "engine/animation/AnimatorSystem.h"

#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace eng {

AnimatorSystem::AnimatorSystem(Engine& engine) : engine_(engine) {
    hook_ = engine_.AddHook(FramePhase::Animate, [this] { Tick(); });
}

AnimatorSystem::~AnimatorSystem() {
    engine_.RemoveHook(hook_);
}

void AnimatorSystem::Add(Animator& animator) {
    if (std::find(animators_.begin(), animators_.end(), &animator) == animators_.end())
        animators_.emplace_back(&animator);
}

void AnimatorSystem::Remove(Animator& animator) {
    std::erase_if(animators_, [&](const Ref<Animator>& r) { return r.get() == &animator; });
}

void AnimatorSystem::Tick() {
    // A snapshot: callbacks enable and disable animators while we go.
    const auto snapshot = animators_;
    for (const Ref<Animator>& ref : snapshot) {
        Animator* a = ref.get();
        if (!a || !a->isActiveAndEnabled()) continue;
        a->Advance(a->updateMode == AnimatorUpdateMode::UnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
    }
    // Handles of destroyed animators are dropped only after the walk, so the list cannot grow dead
    // entries.
    std::erase_if(animators_, [](const Ref<Animator>& r) { return !r; });
}

} // namespace eng
