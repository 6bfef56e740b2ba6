#pragma once
#include "game/enemies/LandEnemy.h"

// A plain land enemy that throws: the release frame of its attack animation spawns the thrown object.
class Monster5 : public LandEnemy {
public:
    void doAttack() override {}
};
