#pragma once
#include "engine/animation/StateMachineBehaviour.h"
#include "engine/core/Ref.h"

class BossFly;

// On the sub-states of the flying boss's dying sequence: "DeadReady1" leads into the loop "DeadReady2", which
// lasts DeadReadyLoops plays, and the end of "DeadReady3" kills the boss, once.
class Animator_BossFlyDeadReady : public eng::StateMachineBehaviour {
public:
    eng::Ref<BossFly> boss;
    bool BeDead = false;

    void OnStateEnter(eng::Animator& animator, const eng::AnimatorStateInfo& info, int layer) override;
    void OnStateUpdate(eng::Animator& animator, const eng::AnimatorStateInfo& info, int layer) override;
};
