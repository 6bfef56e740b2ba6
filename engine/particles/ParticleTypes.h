#pragma once

namespace eng {

// Registers the particle system and its burst struct for content.
void RegisterParticleTypes();

} // namespace eng
