#pragma once
#include "game/enemies/BossFlyState.h"
#include "game/enemies/FlyEnemyState.h"

// The animation a path point switches its actor to: one state for special enemies, one for the flying boss.
struct ChangeAnimaType {
    FlyEnemyState nomalEnemyST = FlyEnemyState::T_Move;
    BossFlyState bossFlyST = BossFlyState::T_Attack1;
};
