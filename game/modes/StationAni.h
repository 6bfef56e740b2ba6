#pragma once
#include "engine/animation/StateMachineBehaviour.h"

// On the station's animator states: releases the tank once the arrival reaches "Idle1", or after the endless
// manager's longest lock time in the arrival states, and clears the idle bools as a state is entered.
class StationAni : public eng::StateMachineBehaviour {
public:
    float aniTime = 0.f;

    void OnStateEnter(eng::Animator& animator, const eng::AnimatorStateInfo& info, int layer) override;
    void OnStateUpdate(eng::Animator& animator, const eng::AnimatorStateInfo& info, int layer) override;
};
