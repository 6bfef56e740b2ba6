#pragma once
#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <string>

// A sequence of effects bound to an animator state. Only the binding and the per-frame step are here so far.
class AddAnimaEffect : public eng::Behaviour {
public:
    eng::Ref<eng::Animator> animator;
    std::string stateName;

    // Hides the effect object.
    void SetInitAnima();
    // Binds the animator and the state to watch and shows the effect object.
    void SetAddAnima(eng::Animator* anim, const std::string& state);
    void UpdateAnima() {}
};
