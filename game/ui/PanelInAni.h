#pragma once
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorStateInfo.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

#include <functional>

// Reports the end of a panel's entrance animation: from then on the action runs every frame.
class PanelInAni : public eng::Behaviour {
public:
    eng::Ref<eng::Animator> inAni;
    eng::AnimatorStateInfo ani_stateinfo;
    std::function<void()> aniOverAction;

    void SetInAni(std::function<void()> action) { aniOverAction = std::move(action); }
    void Update() override;

    static void Register(eng::TypeBuilder<PanelInAni>& t);
};
