/*
 * Static front door to the current engine's PhysicsWorld, which holds the state. Setters and
 * setting getters create the world on first use, while the spatial queries and the ignore lookups
 * only look for an existing one and report nothing when there is none. Overloads funnel into one
 * form, which resolves the trigger choice to a plain bool and hands the work to the world. Overlap
 * queries first build a PhysicsShape in world space from their arguments.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsShape.h"
#include "engine/physics/PhysicsWorld.h"

#include <cmath>

namespace eng {

PhysicsWorld* Physics::World(bool create) {
    Engine* engine = Engine::Current();
    if (!engine) return nullptr;
    // FindModule leaves the engine untouched, so a mere query does not bring a world into being; a
    // world not yet made has no colliders to find.
    return create ? &engine->Module<PhysicsWorld>() : engine->FindModule<PhysicsWorld>();
}

bool Physics::HitTriggers(QueryTriggerInteraction triggers) {
    // UseGlobal defers to the world's setting; the two explicit choices override it for this
    // query.
    if (triggers == QueryTriggerInteraction::UseGlobal) return queriesHitTriggers();
    return triggers == QueryTriggerInteraction::Collide;
}

Vector3 Physics::gravity() {
    PhysicsWorld* w = World(true);
    // With no engine the usual earth gravity is returned, so callers can still compute with it.
    return w ? w->gravity() : Vector3(0.f, -9.81f, 0.f);
}

void Physics::SetGravity(const Vector3& g) {
    if (PhysicsWorld* w = World(true)) w->SetGravity(g);
}

bool Physics::queriesHitTriggers() {
    PhysicsWorld* w = World(true);
    // Triggers count as hit when there is no engine to ask.
    return !w || w->queriesHitTriggers();
}

void Physics::SetQueriesHitTriggers(bool hit) {
    if (PhysicsWorld* w = World(true)) w->SetQueriesHitTriggers(hit);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    PhysicsWorld* w = World(false);
    // The test of w comes first, so HitTriggers, which may create a world, runs only when one
    // exists.
    return w && w->Raycast(origin, direction, maxDistance, layerMask, HitTriggers(triggers), nullptr);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      int layerMask, QueryTriggerInteraction triggers) {
    PhysicsWorld* w = World(false);
    return w && w->Raycast(origin, direction, maxDistance, layerMask, HitTriggers(triggers), &hit);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    return Raycast(ray.origin, ray.direction, hit, maxDistance, layerMask, triggers);
}

bool Physics::Linecast(const Vector3& start, const Vector3& end, RaycastHit& hit, int layerMask,
                       QueryTriggerInteraction triggers) {
    const Vector3 d = end - start;
    // The undivided difference serves as direction since the world normalizes it, and its length
    // becomes the reach: from (0,0,0) to (0,0,5) casts along z for 5 units.
    return Raycast(start, d, hit, d.magnitude(), layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                            int layerMask, QueryTriggerInteraction triggers) {
    PhysicsWorld* w = World(false);
    if (!w) return {};
    return w->RaycastAll(origin, direction, maxDistance, layerMask, HitTriggers(triggers));
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                            QueryTriggerInteraction triggers) {
    return RaycastAll(ray.origin, ray.direction, maxDistance, layerMask, triggers);
}

bool Physics::SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                         float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
    PhysicsWorld* w = World(false);
    return w && w->SphereCast(origin, radius, direction, maxDistance, layerMask, HitTriggers(triggers), &hit);
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& center, float radius, int layerMask,
                                              QueryTriggerInteraction triggers) {
    PhysicsWorld* w = World(false);
    if (!w) return {};
    PhysicsShape s;
    // A point core with a radius is a sphere. The absolute value makes a negative radius act as
    // its size.
    s.min = s.max = center;
    s.radius = std::fabs(radius);
    return w->Overlap(s, layerMask, HitTriggers(triggers));
}

std::vector<Collider*> Physics::OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                           const Quaternion& orientation, int layerMask,
                                           QueryTriggerInteraction triggers) {
    PhysicsWorld* w = World(false);
    if (!w) return {};
    Vector3 half(std::fabs(halfExtents.x), std::fabs(halfExtents.y), std::fabs(halfExtents.z));
    // The turn is skipped when w is close to 1 or -1, which leaves the box as given. Half sizes
    // (1,1,1) turned 45 degrees about y become about (1.41, 1, 1.41).
    if (std::fabs(orientation.w) < 1.f - 1e-6f) half = PhysicsShape::RotatedExtents(orientation, half);
    PhysicsShape s;
    s.min = center - half;
    s.max = center + half;
    return w->Overlap(s, layerMask, HitTriggers(triggers));
}

bool Physics::CheckSphere(const Vector3& center, float radius, int layerMask, QueryTriggerInteraction triggers) {
    PhysicsWorld* w = World(false);
    if (!w) return false;
    PhysicsShape s;
    s.min = s.max = center;
    s.radius = std::fabs(radius);
    // Stops at the first match instead of gathering a list, so it is the cheaper call when only
    // yes or no matters.
    return w->CheckOverlap(s, layerMask, HitTriggers(triggers));
}

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    if (PhysicsWorld* w = World(true)) w->IgnoreLayerCollision(layer1, layer2, ignore);
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
    PhysicsWorld* w = World(false);
    return w && w->GetIgnoreLayerCollision(layer1, layer2);
}

void Physics::IgnoreCollision(const Collider& a, const Collider& b, bool ignore) {
    if (PhysicsWorld* w = World(true)) w->IgnoreCollision(a, b, ignore);
}

void Physics::IgnoreCollision(const Collider* a, const Collider* b, bool ignore) {
    // The reference overload cannot take null, so the pointers are tested before they are
    // dereferenced.
    if (!a || !b) {
        Log::Error("IgnoreCollision: a collider is null");
        return;
    }
    IgnoreCollision(*a, *b, ignore);
}

bool Physics::GetIgnoreCollision(const Collider& a, const Collider& b) {
    PhysicsWorld* w = World(false);
    return w && w->GetIgnoreCollision(a, b);
}

} // namespace eng
