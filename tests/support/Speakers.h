#pragma once
#include "engine/window/AudioOut.h"
#include "tests/support/TestWorld.h"

#include <cstdint>
#include <string>

// The window's speakers on SDL's dummy audio driver, which takes sound at the device's pace and plays it nowhere.
struct Speakers {
    Speakers();
    bool open = false;
    std::string error;
    eng::AudioOut out;

    // Steps the world and lets the device take sound for about `seconds` of wall time; the samples it took that
    // were not silence.
    uint64_t Listen(TestWorld& w, float seconds);
};
