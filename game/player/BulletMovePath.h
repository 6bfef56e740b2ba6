#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

// How a fly-section bullet moves: straight, aimed once at the start, or re-aimed at the start point each step.
enum class BulletPathEnum { ShootLine = 0, ShootTrackStart = 1, ShootTrackAlways = 2 };

// The motion record a bullet steps every frame.
class BulletMovePath {
public:
    BulletPathEnum pathEnum = BulletPathEnum::ShootLine;
    float moveSpeed = 10.f;
    float moveAspeed = 0.f;
    eng::Ref<eng::Transform> targetTF;
    eng::Ref<eng::Transform> parentTF;
    eng::Vector3 targetPos;
    float curMoveSpeed = 0.f;
    eng::Vector3 lastPos;

    void SetStartMove(eng::Transform* parent, eng::Transform* target);
    void Update();
    void UpdateRotate(eng::Vector3 nextPos);
};
