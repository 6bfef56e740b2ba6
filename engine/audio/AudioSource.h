#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioEvent.h"
#include "engine/content/AssetRef.h"
#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace eng {

// Plays clips without making a sound: it keeps the playing clip's time, and the audio
// recorder notes every play, one-shot and stop. Sources advance on real time, so a time
// scale of 0 does not stop them; pitch scales the rate.
class AudioSource : public Behaviour {
public:
    AssetRef<AudioClip> clip;
    float pitch = 1.f;
    bool loop = false;
    bool mute = false;
    bool playOnAwake = true;
    bool ignoreListenerPause = false;

    AudioSource();
    ~AudioSource() override;

    // Clamped to 0..1, content included.
    float volume() const;
    void SetVolume(float volume);

    // Plays `clip` from the start (restarting it when it already plays).
    void Play();
    // Stops the clip and every one-shot.
    void Stop();
    void Pause();
    void UnPause();
    // Plays a clip once over whatever plays; it does not change `clip` or `time`.
    void PlayOneShot(const AssetRef<AudioClip>& clip, float volumeScale = 1.f);
    // A temporary source at `position` that removes itself when the clip ends.
    static void PlayClipAtPoint(const AssetRef<AudioClip>& clip, const Vector3& position, float volume = 1.f);

    // True while the clip runs (time < length, or looping) or a one-shot does, unless paused.
    bool isPlaying() const;
    bool isPaused() const { return paused_; }
    // Seconds into the playing clip.
    float time() const { return time_; }
    void SetTime(float t);

    // What the source sounds this moment, for an output that mixes it: the running voice and each one-shot, the
    // seconds into it, the gain the volume and mute give it, and an id that is new each time a clip starts. Nothing
    // while paused, disabled or held by the listener's pause.
    struct Voice {
        const AudioClip* clip = nullptr;
        float time = 0.f;
        float gain = 1.f;
        bool loop = false;
        uint64_t id = 0;
    };
    void Voices(std::vector<Voice>& out) const;

    // One step of playback; called by the audio module.
    void Advance(float dt);
    bool removeWhenDone() const { return removeWhenDone_; }

    void OnEnable() override;
    void OnDisable() override;

    static void Register(TypeBuilder<AudioSource>& t);

private:
    struct OneShot {
        std::shared_ptr<AudioClip> clip;
        float time = 0.f;
        float volumeScale = 1.f;
        uint64_t id = 0;
    };
    void Note(AudioEventKind kind, const AudioClip* played, float volumeScale) const;

    float volume_ = 1.f;
    std::shared_ptr<AudioClip> current_; // the clip of the running voice
    bool voice_ = false;
    bool paused_ = false;
    float time_ = 0.f;
    uint64_t voiceId_ = 0;
    std::vector<OneShot> oneShots_;
    bool removeWhenDone_ = false;
};

} // namespace eng
