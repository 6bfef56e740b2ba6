#pragma once
#include <cstdint>

namespace eng {

// The game's one seedable random source. Draws are reproducible for a seed on every platform: values
// come straight from the raw 32-bit outputs of a Mersenne twister, never from the standard library's
// distributions, whose algorithms differ between implementations.
// Not thread-safe: only the main thread draws. Background work that needs randomness keeps its own.
class Random {
public:
    // Restarts the sequence. Until this is called the source is seeded once from the system.
    static void InitState(uint32_t seed);
    // The seed of the current sequence.
    static uint32_t Seed();

    // A whole number in [minInclusive, maxExclusive). Equal bounds give that bound; when max < min
    // the roles swap and the result lies in (max, min].
    static int Range(int minInclusive, int maxExclusive);
    // A number between min and max with both ends included; min > max is allowed.
    static float Range(float min, float max);
    // A number in [0, 1], both ends included.
    static float value();
};

} // namespace eng
