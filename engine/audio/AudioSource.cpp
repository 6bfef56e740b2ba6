/*
 * Simulates playback as one main voice plus a list of overlapping one-shots, all sharing one pause
 * flag, pitch and volume. Starting or stopping sends an event to the recorder, a step moves the
 * times and retires what has ended, and an output reads the result as a list of voices. While the
 * main voice runs, current_ is set: Play sets both and Stop clears both.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioRecorder.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {
// Ids are shared by all sources and start at 1, so 0 never names a started voice.
uint64_t NextVoiceId() {
    static uint64_t next = 0;
    return ++next;
}
} // namespace

AudioSource::AudioSource() {
    if (Engine* e = Engine::Current()) e->Module<AudioModule>().Add(this);
}

AudioSource::~AudioSource() {
    if (Engine* e = Engine::Current())
        if (auto* m = e->FindModule<AudioModule>()) m->Remove(this);
}

// Clamps again on reading, because registered content fills volume_ directly and bypasses
// SetVolume.
float AudioSource::volume() const {
    return std::clamp(volume_, 0.f, 1.f);
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.f, 1.f);
}

void AudioSource::Note(AudioEventKind kind, const AudioClip* played, float volumeScale) const {
    AudioRecorder* r = AudioRecorder::Get();
    if (!r) return;
    AudioEvent e;
    e.kind = kind;
    e.frame = Time::frameCount();
    e.object = gameObject().name();
    e.clip = played ? played->name : std::string();
    e.volume = volume();
    e.volumeScale = volumeScale;
    e.pitch = pitch;
    e.mute = mute;
    e.loop = loop;
    r->Record(std::move(e));
}

void AudioSource::Play() {
    auto c = clip.shared();
    if (!c) {
        Log::Warning("AudioSource on ", gameObject().name(), ": Play without a clip");
        return;
    }
    // The voice holds its own reference, so assigning another clip to the source does not affect
    // what is already playing.
    current_ = std::move(c);
    voice_ = true;
    voiceId_ = NextVoiceId();
    paused_ = false;
    time_ = 0.f;
    Note(AudioEventKind::Play, current_.get(), 1.f);
}

void AudioSource::Stop() {
    const bool sounding = voice_ || !oneShots_.empty();
    const AudioClip* stopped = current_ ? current_.get() : (oneShots_.empty() ? nullptr : oneShots_.back().clip.get());
    // The event is noted before the state below is cleared, while the clip is still known.
    // Stopping a silent source records nothing.
    if (sounding) Note(AudioEventKind::Stop, stopped, 1.f);
    voice_ = false;
    paused_ = false;
    time_ = 0.f;
    current_.reset();
    oneShots_.clear();
}

void AudioSource::Pause() {
    // A silent source ignores the call; otherwise a later one-shot would start out paused.
    if (voice_ || !oneShots_.empty()) paused_ = true;
}

void AudioSource::UnPause() {
    paused_ = false;
}

void AudioSource::PlayOneShot(const AssetRef<AudioClip>& once, float volumeScale) {
    auto c = once.shared();
    if (!c) {
        Log::Warning("AudioSource on ", gameObject().name(), ": PlayOneShot without a clip");
        return;
    }
    // Noted before the push, which moves the clip pointer away.
    Note(AudioEventKind::OneShot, c.get(), volumeScale);
    oneShots_.push_back({std::move(c), 0.f, volumeScale, NextVoiceId()});
}

void AudioSource::PlayClipAtPoint(const AssetRef<AudioClip>& once, const Vector3& position, float volume) {
    if (!once) {
        Log::Warning("AudioSource: PlayClipAtPoint without a clip");
        return;
    }
    GameObject* go = GameObject::Create("One shot audio");
    go->transform().SetPosition(position);
    auto* s = go->AddComponent<AudioSource>();
    s->clip = once;
    // The volume is set before Play because Play records it.
    s->SetVolume(volume);
    s->removeWhenDone_ = true;
    s->Play();
}

bool AudioSource::isPlaying() const {
    return !paused_ && (voice_ || !oneShots_.empty());
}

void AudioSource::Voices(std::vector<Voice>& out) const {
    if (paused_ || !isActiveAndEnabled()) return;
    if (AudioListener::pause() && !ignoreListenerPause) return;
    // Muted voices are still listed, with gain 0, so their times and ids stay visible. At volume
    // 0.5 a one-shot scaled by 0.5 gets gain 0.25.
    const float gain = mute ? 0.f : volume();
    if (voice_ && current_) out.push_back({current_.get(), time_, gain, loop, voiceId_});
    for (const OneShot& o : oneShots_)
        out.push_back({o.clip.get(), o.time, gain * o.volumeScale, false, o.id});
}

void AudioSource::SetTime(float t) {
    const float length = current_ ? current_->length : (clip ? clip->length : 0.f);
    time_ = std::clamp(t, 0.f, length);
}

void AudioSource::Advance(float dt) {
    if (paused_ || !(dt > 0.f)) return;
    if (AudioListener::pause() && !ignoreListenerPause) return;
    // The sign of pitch is dropped: -2 advances as fast as 2, and 0 holds every voice in place.
    const float step = dt * std::fabs(pitch);
    if (voice_) {
        time_ += step;
        const float length = current_->length;
        if (time_ >= length) {
            // The remainder keeps the overshoot: at length 1.5, time 1.6 wraps to 0.1. A looping
            // clip of length 0 ends instead, as fmod by zero gives NaN.
            if (loop && length > 0.f) {
                time_ = std::fmod(time_, length);
            } else {
                voice_ = false;
                time_ = 0.f;
            }
        }
    }
    for (OneShot& o : oneShots_)
        o.time += step;
    std::erase_if(oneShots_, [](const OneShot& o) { return o.time >= o.clip->length; });
}

void AudioSource::OnEnable() {
    if (playOnAwake && !clip.empty()) Play();
}

// Disabling discards the position, so enabling again starts from the beginning, and only with
// playOnAwake and a clip.
void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::Register(TypeBuilder<AudioSource>& t) {
    t.field("clip", &AudioSource::clip)
        .field("volume", &AudioSource::volume_)
        .field("pitch", &AudioSource::pitch)
        .field("loop", &AudioSource::loop)
        .field("mute", &AudioSource::mute)
        .field("playOnAwake", &AudioSource::playOnAwake)
        .field("ignoreListenerPause", &AudioSource::ignoreListenerPause);
}

} // namespace eng
