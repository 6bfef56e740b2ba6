/*
 * Describes the physics components to the type registry, giving each content field its name and
 * member. Shapes name Collider as their base, so center and isTrigger are declared once there,
 * while Rigidbody stands without one here. The constraint names go into an enum table as bit
 * values that can be combined.
 */
#include "engine/physics/PhysicsTypes.h"

#include "engine/core/EnumTable.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/RigidbodyConstraints.h"
#include "engine/physics/SphereCollider.h"

namespace eng {

void RegisterPhysicsTypes() {
    // Single flags start at bit 1. The combined names are sums of them: 14 is 2 + 4 + 8, 112 is 16
    // + 32 + 64, and 126 is 14 + 112, so they must change together with the flags.
    EnumTable<RigidbodyConstraints>::Set({{"None", 0},
                                          {"FreezePositionX", 1 << 1},
                                          {"FreezePositionY", 1 << 2},
                                          {"FreezePositionZ", 1 << 3},
                                          {"FreezeRotationX", 1 << 4},
                                          {"FreezeRotationY", 1 << 5},
                                          {"FreezeRotationZ", 1 << 6},
                                          {"FreezePosition", 14},
                                          {"FreezeRotation", 112},
                                          {"FreezeAll", 126}});
    TypeRegistry::Register<Collider>("Collider", [](TypeBuilder<Collider>& t) {
        t.field("center", &Collider::center).field("isTrigger", &Collider::isTrigger);
    });
    TypeRegistry::Register<BoxCollider>(
        "BoxCollider", [](TypeBuilder<BoxCollider>& t) { t.base<Collider>().field("size", &BoxCollider::size); });
    TypeRegistry::Register<SphereCollider>("SphereCollider", [](TypeBuilder<SphereCollider>& t) {
        t.base<Collider>().field("radius", &SphereCollider::radius);
    });
    TypeRegistry::Register<CapsuleCollider>("CapsuleCollider", [](TypeBuilder<CapsuleCollider>& t) {
        t.base<Collider>()
            .field("radius", &CapsuleCollider::radius)
            .field("height", &CapsuleCollider::height)
            .field("direction", &CapsuleCollider::direction);
    });
    // Only the public settings and velocities are named; queued moves, accumulated acceleration
    // and the world's bookkeeping belong to the running step.
    TypeRegistry::Register<Rigidbody>("Rigidbody", [](TypeBuilder<Rigidbody>& t) {
        t.field("mass", &Rigidbody::mass)
            .field("drag", &Rigidbody::drag)
            .field("angularDrag", &Rigidbody::angularDrag)
            .field("useGravity", &Rigidbody::useGravity)
            .field("isKinematic", &Rigidbody::isKinematic)
            .field("velocity", &Rigidbody::velocity)
            .field("angularVelocity", &Rigidbody::angularVelocity)
            .field("constraints", &Rigidbody::constraints);
    });
}

} // namespace eng
