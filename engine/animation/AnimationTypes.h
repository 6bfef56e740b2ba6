#pragma once

namespace eng {

// Registers the Animator component, its enums and the animator controller loader.
void RegisterAnimationTypes();

} // namespace eng
