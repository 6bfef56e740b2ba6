#pragma once

namespace eng {

// A number of particles emitted at once, at a time within each cycle of the system.
struct ParticleBurst {
    float time = 0.f;
    int count = 0;
};

} // namespace eng
