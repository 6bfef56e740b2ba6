#pragma once
#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

// The base of every living actor. Only what the game state needs of it so far: hit points and the short
// damage operation.
class Biont : public eng::Behaviour {
public:
    int maxHp = 0;
    int curHp = 0;
    bool isDead = false;

    virtual void SetReceiveAttack(int attack, eng::Vector3 force);
};
