#pragma once

namespace eng {

// Registers the colliders and the rigid body with their content fields.
void RegisterPhysicsTypes();

} // namespace eng
