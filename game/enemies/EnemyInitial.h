#pragma once
#include "engine/content/AssetRef.h"
#include "game/enemies/AddMovePath.h"

#include <vector>

// One entry of a fly-section wave.
struct EnemyInitial {
    eng::PrefabRef enemyObj;
    // Seconds after this creation before the next one.
    float NextTime = 0.f;
    // The next creation waits until this enemy is dead or inactive.
    bool beDeadCreat = false;
    // Creation point: the fly camera's z and y limits plus their extents times these.
    float CreatPositionOfViewX = 1.f;
    float CreatPositionOfViewY = 1.f;
    // The paths the created enemy runs along, in order.
    std::vector<AddMovePath> movePaths;
};
