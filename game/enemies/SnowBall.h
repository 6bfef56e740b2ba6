#pragma once
#include "game/enemies/LandEnemy.h"

// A land enemy that, once the tank is in reach, hits it with its flat damage and dies at once, without a Dead
// state.
class SnowBall : public LandEnemy {
public:
    void gotodead() override;
    void ToAttack() override;
    void godead();
};
