#pragma once
#include "engine/math/Vector3.h"

namespace eng {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

// What OnCollisionEnter / OnCollisionExit get: the other side of a solid contact. The pointers
// are valid for the length of the call. An exit carries the last contact's point and normal.
struct Collision {
    Collider* collider = nullptr;     // the other collider
    GameObject* gameObject = nullptr; // its object
    Rigidbody* rigidbody = nullptr;   // its body, if any
    Transform* transform = nullptr;   // its body's transform, else its own
    Vector3 relativeVelocity;         // this body's velocity minus the other's, before the contact
    Vector3 point;                    // where the surfaces meet
    Vector3 normal;                   // unit, from the other collider towards this one
};

} // namespace eng
