#pragma once
#include "engine/core/Behaviour.h"

namespace eng {

// The ears of the scene. The master volume and pause are global; each engine starts at full
// volume, unpaused.
class AudioListener : public Behaviour {
public:
    static float volume();
    // Clamped to 0..1.
    static void SetVolume(float volume);
    // While paused, sources hold their place unless they ignore the listener's pause.
    static bool pause();
    static void SetPause(bool paused);
    static void Reset();

    // The first active and enabled listener, or null.
    static AudioListener* Find();
};

} // namespace eng
