#include "game/player/FollowC2.h"
