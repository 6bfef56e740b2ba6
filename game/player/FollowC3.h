#pragma once
#include "game/player/FollowC.h"

// The saucer plane; it behaves as the base plane.
class FollowC3 : public FollowC {
public:
};
