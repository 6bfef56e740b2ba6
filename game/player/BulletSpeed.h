#pragma once
#include "engine/core/Behaviour.h"

// Holds the shared speed of the enemies' plain straight bullet, in units per second.
class BulletSpeed : public eng::Behaviour {
public:
    static float attackspeed;
};
