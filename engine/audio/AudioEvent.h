#pragma once
#include <cstdint>
#include <string>

namespace eng {

enum class AudioEventKind { Play, OneShot, Stop };

// One thing the audio sources did, as the recorder keeps it.
struct AudioEvent {
    AudioEventKind kind = AudioEventKind::Play;
    int64_t frame = 0;
    std::string object; // the source's game object
    std::string clip;   // empty when the source had none
    float volume = 1.f; // the source's volume
    float volumeScale = 1.f;
    float pitch = 1.f;
    bool mute = false;
    bool loop = false;

    // What a listener at full volume would hear.
    float effectiveVolume() const { return mute ? 0.f : volume * volumeScale; }
};

} // namespace eng
