#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

// A free motion of a path-moving actor, run while no spline path holds it. This base moves nothing; as a
// record inside a path point it is the template a homing motion copies its speeds from.
class MovePathInformation {
public:
    float moveSpeed = 30.f;
    // Change of moveSpeed per second.
    float moveASpeed = 0.f;
    eng::Ref<eng::Transform> targetParentTF;

    MovePathInformation() = default;
    MovePathInformation(const MovePathInformation&) = default;
    MovePathInformation& operator=(const MovePathInformation&) = default;
    virtual ~MovePathInformation() = default;

    // One frame of motion.
    virtual void Update() {}
    virtual bool BeCheckMoveEnd() { return false; }
};
