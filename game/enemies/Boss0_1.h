#pragma once
#include "game/enemies/Enemy.h"

// The robot tank boss. Only its kind is here so far: the room that places it counts it as a live boss.
class Boss0_1 : public Enemy {};
