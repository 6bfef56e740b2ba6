#pragma once
#include "game/enemies/Monster1Balloon.h"

// The balloon that brings a Monster1 down from above: it descends to skyidleheigh above the tank and hovers
// there, hittable only below nowudiheigh; only a popped balloon reaches the ground.
class Monster1_qiqiu : public Monster1Balloon {
public:
    float bornheigh = 12.f;
    float nowudiheigh = 8.f;
    float movedownSpeed = 3.f;

    bool selfinit() override;
    void autoMove() override;

protected:
    bool RemovedWhenPassed() const override { return true; }
};
