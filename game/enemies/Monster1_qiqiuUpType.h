#pragma once
#include "engine/math/Vector3.h"
#include "game/enemies/Monster1Balloon.h"

// The balloon that lifts a Monster1 from below to skyidleheigh above the tank; popped, it falls and lands.
class Monster1_qiqiuUpType : public Monster1Balloon {
public:
    // Offset from the spawn point where it starts.
    eng::Vector3 bornPos{0.f, -4.f, 0.f};
    float uptime = 2.f;
    bool ismoveup = false;
    bool isfalldown = false;

    bool selfinit() override;
    void autoMove() override;

    void domoveup();

protected:
    void OnPopped() override;
};
