#pragma once
#include "engine/content/AssetRef.h"
#include "engine/math/Vector3.h"

// One path of a path-moving actor's list, set in a template or a spawner's table.
struct AddMovePath {
    // Euler angles given to the path object when it is spawned.
    eng::Vector3 startAngle;
    // The actor turns with the path.
    bool BeRotationTargetPath = false;
    // Drift along world z, units per second, added while this path runs.
    float moveSpeed = 0.f;
    // The path template: an object holding a PathController and its node root.
    eng::PrefabRef movePath;
};
