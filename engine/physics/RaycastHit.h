#pragma once
#include "engine/math/Vector3.h"

namespace eng {

class Collider;
class Rigidbody;
class Transform;

// One result of a cast. The pointers are valid until objects are next destroyed (end of frame).
struct RaycastHit {
    Vector3 point;
    Vector3 normal;
    float distance = 0.f;
    Collider* collider = nullptr;
    Transform* transform = nullptr; // the hit body's transform, else the collider's
    Rigidbody* rigidbody = nullptr;
};

} // namespace eng
