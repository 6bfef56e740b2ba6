#pragma once
#include "engine/math/Vector3.h"
#include "game/enemies/Monster1.h"

// A Monster1 that shows up a little away from its spawn point and jumps onto it, invincible until it lands.
class Monster1_jump : public Monster1 {
public:
    // Offset from the spawn point to where it first shows.
    eng::Vector3 toBornPos{0.f, 0.f, 3.f};
    float jumpstime = 0.8f;
    float jumpsheigh = 2.f;

    void ToDoEnterShow() override;
    // The tweens carry it; gravity must not pull against them.
    void entershowupdate() override;
};
