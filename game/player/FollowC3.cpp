#include "game/player/FollowC3.h"
