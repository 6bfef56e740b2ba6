/*
 * Ties a shape component to the physics world and places it in world space. Enabling joins the
 * world's list, disabling leaves it, and destruction also delivers exits still owed. The queries
 * ask the derived class for WorldShape on the spot, so they follow the transforms as they stand,
 * between steps too.
 */
#include "engine/physics/Collider.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"

#include <cmath>

namespace eng {

namespace {
uint32_t gNextUid = 0;
}

Collider::Collider() : uid_(++gNextUid) {}

Collider::~Collider() {
    // By now the derived shape is gone, so the world must drop this collider without calling
    // WorldShape or any handler.
    if (world_) world_->Forget(*this);
}

Rigidbody* Collider::attachedRigidbody() const {
    return GetComponentInParent<Rigidbody>();
}

Bounds Collider::bounds() const {
    return WorldShape().bounds();
}

Vector3 Collider::ClosestPoint(const Vector3& position) const {
    return WorldShape().ClosestPoint(position);
}

bool Collider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
    const Vector3 dir = ray.direction.normalized();
    if (dir == Vector3::zero()) return false;
    float t = 0.f;
    Vector3 n;
    if (!WorldShape().Raycast(ray.origin, dir, maxDistance, t, n)) return false;
    hit = PhysicsWorld::MakeHit(*this, ray.origin + dir * t, n, t);
    return true;
}

Collider::Pose Collider::WorldPose() const {
    Pose pose;
    pose.center = center;
    pose.scale = Vector3::one();
    // Goes from this object up to the root, applying scale, then rotation, then position at each
    // level.
    for (const Transform* t = &transform(); t; t = t->parent()) {
        pose.center = t->localPosition() + t->localRotation() * Vector3::Scale(t->localScale(), pose.center);
        pose.rotation = t->localRotation() * pose.rotation;
        pose.scale = Vector3::Scale(t->localScale(), pose.scale);
    }
    // A w of 1 or -1 both mean no turn, hence the absolute value.
    pose.rotated = std::fabs(pose.rotation.w) < 1.f - 1e-6f;
    return pose;
}

int Collider::WorldAxis(const Quaternion& q, int axis) {
    Vector3 local;
    local[axis] = 1.f;
    const Vector3 w = q * local;
    const float ax = std::fabs(w.x), ay = std::fabs(w.y), az = std::fabs(w.z);
    // Ties go to the lower axis: a 45 degree turn between x and y gives x.
    if (ax >= ay && ax >= az) return 0;
    return ay >= az ? 1 : 2;
}

void Collider::OnEnable() {
    Engine* engine = Engine::Current();
    if (!engine) return;
    world_ = &engine->Module<PhysicsWorld>();
    world_->AddCollider(*this);
}

void Collider::OnDisable() {
    if (world_) world_->RemoveCollider(*this);
}

void Collider::OnDestroy() {
    if (world_) world_->ColliderDestroyed(*this);
}

} // namespace eng
