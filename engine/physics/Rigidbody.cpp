/*
 * Registers each body with the physics of the current engine and holds what the next fixed step
 * will use. Forces gather in acceleration_ or change velocity at once, and a move waits in
 * moveTarget_ until the step.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

namespace eng {

namespace {
constexpr float kMinMass = 1e-7f;
}

Rigidbody::Rigidbody() {
    if (Engine* engine = Engine::Current()) {
        world_ = &engine->Module<PhysicsWorld>();
        world_->AddBody(*this);
    }
}

Rigidbody::~Rigidbody() {
    if (world_) world_->RemoveBody(*this);
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    if (isKinematic) return;
    // The floor keeps a zero or negative mass from dividing by zero or turning the force around.
    const float m = std::max(mass, kMinMass);
    switch (mode) {
    case ForceMode::Force:
        acceleration_ += force / m;
        break;
    case ForceMode::Acceleration:
        acceleration_ += force;
        break;
    case ForceMode::Impulse:
        velocity += force / m;
        break;
    case ForceMode::VelocityChange:
        velocity += force;
        break;
    }
}

void Rigidbody::MovePosition(const Vector3& position) {
    moveTarget_ = position;
    moveQueued_ = true;
}

Vector3 Rigidbody::position() const {
    return transform().position();
}

void Rigidbody::SetPosition(const Vector3& position) {
    // Drops a queued MovePosition, which would otherwise carry the body off again at the next
    // step.
    moveQueued_ = false;
    transform().SetPosition(position);
}

} // namespace eng
