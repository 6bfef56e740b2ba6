#pragma once
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorStateInfo.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

#include <functional>

// The celebration animations of a role level-up and a flower exchange: tells its owner when the animation has
// played out or the animation has been taken away.
class ShowTips : public eng::Behaviour {
public:
    eng::Ref<eng::Transform> Tip_roleUpLvTF;
    eng::Ref<eng::Animator> ani_roleUpLv;
    eng::AnimatorStateInfo stateinfo_roleUpLv;
    std::function<void()> checkAction;

    // The action runs in every frame in which the animation has ended or the parent object is hidden.
    void CheckAni(std::function<void()> action);
    void Update() override;

    static void Register(eng::TypeBuilder<ShowTips>& t);
};
