#pragma once
#include "engine/content/AssetRef.h"

// One entry of a room's wave: which enemy comes, where, and what the next creation waits for.
struct EnemyClass {
    eng::PrefabRef Obj;
    // The wave's key enemy: the wave ends when it dies, and not before.
    bool isSpecialEnemy = false;
    // The next creation waits until this enemy is dead.
    bool isDeadCreat = false;
    // Seconds before the next creation (not used with isDeadCreat).
    float NextTime = 0.f;
    // Distance of the creation point from the view, in view widths.
    float CreatPositionOfView = 1.f;
    // Lock rooms: created beyond the left edge of the view instead of the right.
    bool IsLeft = false;
};
