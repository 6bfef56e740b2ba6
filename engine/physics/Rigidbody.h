#pragma once
#include "engine/core/Component.h"
#include "engine/math/Vector3.h"
#include "engine/physics/ForceMode.h"
#include "engine/physics/RigidbodyConstraints.h"

namespace eng {

class PhysicsWorld;

// Makes its object (and the colliders on it and its children) a body. A dynamic body moves by
// its velocity and gravity each fixed step and is pushed out of static colliders, kinematic
// bodies and other dynamic bodies; a kinematic one moves only by MovePosition or its transform.
// There is no friction and no rotation: drag slows a body, angularVelocity is kept for content.
class Rigidbody : public Component {
public:
    Rigidbody();
    ~Rigidbody() override;

    Vector3 velocity;
    Vector3 angularVelocity;
    bool useGravity = true;
    bool isKinematic = false;
    float mass = 1.f;
    float drag = 0.f; // velocity lost per second, as a fraction
    float angularDrag = 0.05f;
    RigidbodyConstraints constraints = RigidbodyConstraints::None;

    // Force and Acceleration act over the next step; Impulse and VelocityChange change the
    // velocity at once. Kinematic bodies ignore forces.
    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    // Moves the body to `position` at the next fixed step.
    void MovePosition(const Vector3& position);
    Vector3 position() const;
    // Moves the body now, as a teleport.
    void SetPosition(const Vector3& position);

private:
    friend class PhysicsWorld;
    PhysicsWorld* world_ = nullptr;
    int worldIndex_ = -1;
    Vector3 acceleration_; // from forces, for the next step
    Vector3 stepMoved_;    // by its velocity this step
    Vector3 moveTarget_;
    bool moveQueued_ = false;
    int firstProxy_ = -1; // of this step, for the push-out
};

} // namespace eng
