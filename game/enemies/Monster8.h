#pragma once
#include "game/enemies/SkyEnemy.h"

// A plain sky enemy; its template decides the bullet it fires.
class Monster8 : public SkyEnemy {};
