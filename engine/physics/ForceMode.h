#pragma once

namespace eng {

// How Rigidbody::AddForce reads its vector.
enum class ForceMode {
    Force,          // mass-scaled, over the next step
    Acceleration,   // over the next step, mass ignored
    Impulse,        // mass-scaled, at once
    VelocityChange, // at once, mass ignored
};

} // namespace eng
