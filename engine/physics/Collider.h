#pragma once
#include "engine/core/Behaviour.h"
#include "engine/math/Bounds.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"
#include "engine/physics/PhysicsShape.h"

#include <cstdint>

namespace eng {

class PhysicsWorld;
class Rigidbody;
struct RaycastHit;

// Base of the shapes. A collider is in the simulation while it is enabled and its object is
// active; shapes are scaled by the object's lossy scale and kept axis-aligned in world space
// (a rotated box is its enclosing box, a capsule follows the world axis nearest its own).
class Collider : public Behaviour {
public:
    Collider();
    ~Collider() override;

    Vector3 center; // in the object's local space
    bool isTrigger = false;

    // The body on this object or the nearest parent; null for a static collider.
    Rigidbody* attachedRigidbody() const;
    // World-space box around the shape.
    Bounds bounds() const;
    Vector3 ClosestPoint(const Vector3& position) const;
    // A ray against this collider alone, whatever its layer.
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const;

    // The shape in world space as it stands now.
    virtual PhysicsShape WorldShape() const = 0;

    void OnEnable() final;
    void OnDisable() final;
    void OnDestroy() final;

    // A number of its own, never reused, naming this collider in contact pairs.
    uint32_t uid() const { return uid_; }

protected:
    // The shape's centre, rotation and lossy scale in world space, from one walk up the hierarchy.
    struct Pose {
        Vector3 center;
        Quaternion rotation;
        Vector3 scale;
        bool rotated = false;
    };
    Pose WorldPose() const;
    // The world axis (0, 1, 2) nearest to local axis `axis` turned by q.
    static int WorldAxis(const Quaternion& q, int axis);

private:
    friend class PhysicsWorld;
    uint32_t uid_ = 0;
    int worldIndex_ = -1;
    PhysicsWorld* world_ = nullptr;
};

} // namespace eng
