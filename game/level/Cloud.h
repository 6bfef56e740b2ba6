#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

#include <vector>

// One drifting cloud: it moves along z, speeding up, and jumps back to its start point on the screen when it
// passes its end point.
struct CloudMoveClass {
    eng::Ref<eng::GameObject> cloudObj;
    float originalSpeed = 1.f;
    float acceleration = 0.f;
    // Viewport x of the two wrap points.
    float fromPosInScreen = 0.f;
    float toPosInScreen = 1.f;
    // 1 or -1.
    float direction = 1.f;
    // 0 means not started.
    float curSpeed = 0.f;

    static void Register(eng::TypeBuilder<CloudMoveClass>& t);
};

// Drifts its clouds across the view while a tank is in the level, against the camera's motion, wrapping them.
class Cloud : public eng::Behaviour {
public:
    std::vector<CloudMoveClass> cloudData;

    void Update() override;

    // One frame of one cloud.
    static void Move(CloudMoveClass& c);

    static void Register(eng::TypeBuilder<Cloud>& t);
};
