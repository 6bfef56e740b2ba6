#pragma once
#include "game/player/FollowC.h"

// The future plane: its gun turns about the vertical axis and its control skill sweeps in from the edge of the view
// behind the tank.
class FollowC4 : public FollowC {
public:
    void selfinit() override {}
    void fixgunanglebystand() override;
    void fixattackgunangle() override;
    eng::Vector3 movebodypos;
    void DoControlSkill() override;
    // An animation event of the plane's clips: the skill effect at the body, then the effect object shown.
    void doeffect();
};
