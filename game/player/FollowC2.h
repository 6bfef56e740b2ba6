#pragma once
#include "game/player/FollowC.h"

// The jet plane; it behaves as the base plane.
class FollowC2 : public FollowC {
public:
};
