#pragma once
#include "game/player/FollowC.h"

// The helicopter-like plane: its gun turns about the vertical axis.
class FollowC1 : public FollowC {
public:
    void selfinit() override {}
    void fixgunanglebystand() override;
    void fixattackgunangle() override;
};
