#include "engine/core/Random.h"

#include <algorithm>
#include <random>

namespace eng {

namespace {

struct State {
    uint32_t seed;
    std::mt19937 engine;
    explicit State(uint32_t s) : seed(s), engine(s) {}
};

State& GetState() {
    // Seeded from the system on first use, like a freshly started game.
    static State state(std::random_device{}());
    return state;
}

uint32_t Next() {
    return static_cast<uint32_t>(GetState().engine());
}

// Uniform in [0, n) for n >= 1. Raw values below 2^32 mod n are rejected so every residue is equally likely.
uint32_t Below(uint32_t n) {
    const uint32_t threshold = static_cast<uint32_t>(-n) % n;
    for (;;) {
        uint32_t r = Next();
        if (r >= threshold) return r % n;
    }
}

} // namespace

void Random::InitState(uint32_t seed) {
    State& s = GetState();
    s.seed = seed;
    s.engine.seed(seed);
}

uint32_t Random::Seed() {
    return GetState().seed;
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (minInclusive == maxExclusive) return minInclusive;
    // Widened so the span of the whole int range does not overflow; it always fits 32 unsigned bits.
    int64_t lo = minInclusive;
    int64_t span = static_cast<int64_t>(maxExclusive) - minInclusive;
    if (span < 0) {
        lo = static_cast<int64_t>(maxExclusive) + 1;
        span = -span;
    }
    return static_cast<int>(lo + Below(static_cast<uint32_t>(span)));
}

float Random::Range(float min, float max) {
    float t = value();
    float r = min + (max - min) * t;
    // Rounding may step just past an end; keep the result between the bounds.
    return std::clamp(r, std::min(min, max), std::max(min, max));
}

float Random::value() {
    return static_cast<float>(static_cast<double>(Next()) / 4294967295.0);
}

} // namespace eng
