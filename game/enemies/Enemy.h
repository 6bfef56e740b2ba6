#pragma once
#include "game/core/Biont.h"

// The component every land and sky enemy and every boss carries. Only the short damage operation is here so
// far: a hit lowers the HP and one that brings it to 0 or below kills.
class Enemy : public Biont {
public:
    void SetReceiveAttack(int attack, eng::Vector3 force) override;
};
