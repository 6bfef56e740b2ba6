#pragma once
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorStateInfo.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <functional>

// The win animation of a level: plays its sound and animation and, once the animation has played to its end,
// runs what comes next and hides.
class GameWinAni : public eng::Behaviour {
public:
    eng::Ref<eng::Animator> win_animator;
    eng::AnimatorStateInfo win_animatorstateinfo;
    std::function<void()> backAction;
    int soundindex = 0;

    void Update() override;

    void showWinAni(std::function<void()> back);
    void checkWinAni();
};
