#pragma once
#include "game/enemies/Enemy.h"

// The dashing, roaring land enemy. Only its kind is here so far: the tank may target it while invincible.
class Monster3 : public Enemy {};
