#pragma once
#include "engine/animation/StateMachineBehaviour.h"
#include "engine/core/Ref.h"

class BossFly;

// On the sub-states of the flying boss's sky vent: "SkyGas_01" turns the boss and starts the gas, the loop
// "SkyGas_02" vents with its sound for GasAniLoops plays, and the end of "SkyGas_03" starts the escape with its
// effect and camera rig. The live gas effect is kept on the boss, which all three states share.
class Animator_BossFlyGas : public eng::StateMachineBehaviour {
public:
    eng::Ref<BossFly> boss;
    bool beGasSound = false;

    void OnStateEnter(eng::Animator& animator, const eng::AnimatorStateInfo& info, int layer) override;
    void OnStateUpdate(eng::Animator& animator, const eng::AnimatorStateInfo& info, int layer) override;
};
