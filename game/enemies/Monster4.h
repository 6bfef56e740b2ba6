#pragma once
#include "game/enemies/LandEnemy.h"

// A plain land enemy that strikes: the hit frame of its attack animation deals the damage.
class Monster4 : public LandEnemy {
public:
    void doAttack() override {}
};
