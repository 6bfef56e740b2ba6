#pragma once
#include "game/enemies/SkyEnemy.h"

// A sky enemy that keeps its attack component hidden until its first shot.
class Monster7 : public SkyEnemy {
public:
    bool selfinit() override;
};
