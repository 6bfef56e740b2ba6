/*
 * Runs a test world in step with a silent audio device and counts the loud samples.
 */
#include "tests/support/Speakers.h"

#include <SDL.h>

#include <cstdlib>

Speakers::Speakers() {
    // Has to precede Open, because SDL reads the variable when audio starts.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    open = out.Open(error);
}

uint64_t Speakers::Listen(TestWorld& w, float seconds) {
    const uint64_t before = out.loudSamples();
    const int frames = static_cast<int>(seconds * 60.f);
    for (int i = 0; i < frames; ++i) {
        w.Step();
        out.Sync();
        SDL_Delay(16);
    }
    return out.loudSamples() - before;
}
