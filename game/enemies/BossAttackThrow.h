#pragma once
#include "engine/animation/StateMachineBehaviour.h"
#include "engine/core/Ref.h"

class BossFly;

// On the flying boss animator's attack states: steps the boss's attack control every frame of the state.
class BossAttackThrow : public eng::StateMachineBehaviour {
public:
    eng::Ref<BossFly> boss;

    void OnStateEnter(eng::Animator& animator, const eng::AnimatorStateInfo& info, int layer) override;
    void OnStateUpdate(eng::Animator& animator, const eng::AnimatorStateInfo& info, int layer) override;

    // The BossFly on the parent of the animator's object, or null.
    static BossFly* FindBoss(eng::Animator& animator);
};
