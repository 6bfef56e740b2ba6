#pragma once
#include <cstdint>
#include <memory>
#include <string>

namespace eng {

// The desktop's speakers: an SDL audio device that sounds what the engine's audio sources play. Each clip's sound
// is the WAV file beside its resource path (assets/Resources/<path>.wav); a clip without one stays silent. The
// sources keep playing the game's time as they do headless; this only follows them once a frame, so headless runs
// and tests without an output are unchanged.
class AudioOut {
public:
    AudioOut();
    ~AudioOut();
    AudioOut(const AudioOut&) = delete;
    AudioOut& operator=(const AudioOut&) = delete;

    // Opens the default device; false with `error` set when SDL's audio cannot be had.
    bool Open(std::string& error);
    bool isOpen() const;

    // Matches the device's voices to what the current engine's sources sound now (their clip, place, volume, mute
    // and the listener's volume and pause). Called once a frame, after the engine's step.
    void Sync();

    // Samples the device took that were not silence, and whether a clip (by name) has been heard, since opening.
    uint64_t loudSamples() const;
    bool Heard(const std::string& clip) const;

    static constexpr int kRate = 22050;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace eng
