/*
 * Keeps the master volume and pause in one process-wide state, apart from any listener component,
 * so they can be set and read with no listener in the scene.
 */
#include "engine/audio/AudioListener.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

#include <algorithm>

namespace eng {

namespace {
struct ListenerState {
    float volume = 1.f;
    bool pause = false;
};
ListenerState& S() {
    static ListenerState s;
    return s;
}
} // namespace

float AudioListener::volume() {
    return S().volume;
}

void AudioListener::SetVolume(float volume) {
    S().volume = std::clamp(volume, 0.f, 1.f);
}

bool AudioListener::pause() {
    return S().pause;
}

void AudioListener::SetPause(bool paused) {
    S().pause = paused;
}

void AudioListener::Reset() {
    S() = ListenerState{};
}

// Searches every object on each call and caches nothing, so the result follows listeners being
// enabled, disabled or destroyed.
AudioListener* AudioListener::Find() {
    Engine* e = Engine::Current();
    if (!e) return nullptr;
    for (GameObject* go : e->AllObjects())
        for (AudioListener* l : go->GetComponents<AudioListener>())
            if (l->isActiveAndEnabled()) return l;
    return nullptr;
}

} // namespace eng
