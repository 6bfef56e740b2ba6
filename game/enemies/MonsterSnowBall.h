#pragma once
#include "game/enemies/Enemy.h"

// The rolling snowball enemy.
class MonsterSnowBall : public Enemy {};
