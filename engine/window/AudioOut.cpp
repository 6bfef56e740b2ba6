/*
 * Mixes the engine's audio voices into one mono 16-bit stream for an SDL device. Once a frame,
 * Sync matches the list of playing sounds to the voices the sources report, by id, while SDL's
 * audio thread runs Fill over the same list to make samples. The device's lock guards that list;
 * the count of loud samples is atomic and read without it. Until Open succeeds, Sync does nothing
 * and Heard answers false.
 */
#include "engine/window/AudioOut.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <map>
#include <set>
#include <vector>

namespace eng {

namespace {

// A clip's sound, converted to the device's format once.
struct Pcm {
    std::vector<int16_t> samples;
};

std::shared_ptr<Pcm> LoadWav(const std::string& file) {
    SDL_AudioSpec format{};
    Uint8* buf = nullptr;
    Uint32 len = 0;
    if (!SDL_LoadWAV(file.c_str(), &format, &buf, &len)) {
        Log::Warning("AudioOut: cannot read ", file, ": ", SDL_GetError());
        return nullptr;
    }
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, format.format, format.channels, format.freq, AUDIO_S16SYS, 1, AudioOut::kRate) < 0) {
        Log::Warning("AudioOut: cannot convert ", file, ": ", SDL_GetError());
        SDL_FreeWAV(buf);
        return nullptr;
    }
    // SDL converts in place, so the buffer must have room for the largest stage of the conversion,
    // len * len_mult, not just the file's bytes.
    std::vector<Uint8> work(static_cast<size_t>(len) * static_cast<size_t>(std::max(cvt.len_mult, 1)));
    std::memcpy(work.data(), buf, len);
    SDL_FreeWAV(buf);
    cvt.buf = work.data();
    cvt.len = static_cast<int>(len);
    if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) {
        Log::Warning("AudioOut: cannot convert ", file, ": ", SDL_GetError());
        return nullptr;
    }
    // len_cvt is filled in by SDL_ConvertAudio, so a sound that needed no conversion keeps its own
    // length.
    const int bytes = cvt.needed ? cvt.len_cvt : cvt.len;
    auto pcm = std::make_shared<Pcm>();
    pcm->samples.resize(static_cast<size_t>(bytes) / sizeof(int16_t));
    std::memcpy(pcm->samples.data(), work.data(), pcm->samples.size() * sizeof(int16_t));
    return pcm;
}

} // namespace

struct AudioOut::Impl {
    struct Playing {
        uint64_t id = 0;
        std::string clip;
        std::shared_ptr<Pcm> pcm;
        // Next sample to mix. Sync sets it when the sound starts; from then on Fill advances it.
        size_t pos = 0;
        float gain = 1.f;
        bool loop = false;
        bool sounded = false; // set by the device when it mixed a sample of it
        // Sync's mark: cleared for the whole list, set for voices still reported; entries left
        // unmarked are dropped.
        bool seen = false;
    };

    SDL_AudioDeviceID device = 0;
    bool sdlInit = false;
    std::vector<Playing> playing;                       // shared with the device's thread under its lock
    std::map<std::string, std::shared_ptr<Pcm>> sounds; // by resource path; null when there is none
    std::set<std::string> heard;
    std::atomic<uint64_t> loud{0};
    // 32 bits wide, so loud voices can add up past the 16-bit range before the sum is clamped.
    std::vector<int32_t> mix;

    // SDL holds the device's lock while this runs, so Fill takes none itself.
    static void Callback(void* user, Uint8* stream, int len) { static_cast<Impl*>(user)->Fill(stream, len); }

    void Fill(Uint8* stream, int len) {
        const size_t n = static_cast<size_t>(len) / sizeof(int16_t);
        mix.assign(n, 0);
        for (Playing& p : playing) {
            const auto& s = p.pcm->samples;
            if (s.empty() || p.gain <= 0.f) continue;
            // Gain in 256ths: 0.5 becomes 128, and a sample of 1000 gives 1000 * 128 / 256 = 500.
            const int gain = static_cast<int>(std::lround(p.gain * 256.f));
            for (size_t i = 0; i < n; ++i) {
                // Checked before each read, so a loop can wrap in the middle of a buffer and a
                // finished sound leaves the rest to the others.
                if (p.pos >= s.size()) {
                    if (!p.loop) break;
                    p.pos = 0;
                }
                const int v = s[p.pos++] * gain / 256;
                mix[i] += v;
                if (v != 0) p.sounded = true;
            }
        }
        auto* out = reinterpret_cast<int16_t*>(stream);
        uint64_t nonSilent = 0;
        for (size_t i = 0; i < n; ++i) {
            // Two voices at 20000 sum to 40000 and are written as 32767 instead of wrapping
            // negative.
            out[i] = static_cast<int16_t>(std::clamp(mix[i], -32768, 32767));
            if (out[i] != 0) ++nonSilent;
        }
        loud += nonSilent;
    }

    // A failed lookup is stored as null too, so a missing file is searched for and logged once,
    // not every frame.
    std::shared_ptr<Pcm> Sound(const AudioClip& clip) {
        const std::string key = clip.path.empty() ? clip.name : clip.path;
        auto it = sounds.find(key);
        if (it != sounds.end()) return it->second;
        std::shared_ptr<Pcm> pcm;
        if (auto file = Resources::FindFile(key, {".wav"}))
            pcm = LoadWav(file->string());
        else
            Log::Warning("AudioOut: no sound for the clip ", key);
        sounds.emplace(key, pcm);
        return pcm;
    }
};

AudioOut::AudioOut() : impl_(std::make_unique<Impl>()) {}

// Closing the device ends the callback, which uses impl_, before impl_ is freed.
AudioOut::~AudioOut() {
    if (impl_->device) SDL_CloseAudioDevice(impl_->device);
    if (impl_->sdlInit) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool AudioOut::Open(std::string& error) {
    if (isOpen()) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = std::string("cannot start SDL audio: ") + SDL_GetError();
        return false;
    }
    // Set before the device is opened, so the destructor shuts the subsystem down even if that
    // fails.
    impl_->sdlInit = true;
    SDL_AudioSpec want{};
    want.freq = kRate;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = 512;
    want.callback = &Impl::Callback;
    want.userdata = impl_.get();
    SDL_AudioSpec have{};
    // With 0 allowed changes SDL converts to the hardware's format itself, so Fill can count on
    // the format asked for.
    impl_->device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (!impl_->device) {
        error = std::string("cannot open an audio device: ") + SDL_GetError();
        return false;
    }
    // SDL opens devices paused; without this the callback would not run.
    SDL_PauseAudioDevice(impl_->device, 0);
    return true;
}

bool AudioOut::isOpen() const {
    return impl_->device != 0;
}

// With no engine or audio module the voice list stays empty, so whatever was playing is dropped.
void AudioOut::Sync() {
    if (!isOpen()) return;
    Engine* engine = Engine::Current();
    AudioModule* module = engine ? engine->FindModule<AudioModule>() : nullptr;
    std::vector<AudioSource::Voice> voices;
    if (module)
        for (AudioSource* s : module->sources())
            if (s) s->Voices(voices);
    const float master = AudioListener::volume();
    // Sounds load outside the device's lock, so its thread never waits on a file.
    std::vector<std::shared_ptr<Pcm>> pcms(voices.size());
    for (size_t i = 0; i < voices.size(); ++i)
        if (voices[i].clip) pcms[i] = impl_->Sound(*voices[i].clip);

    SDL_LockAudioDevice(impl_->device);
    auto& playing = impl_->playing;
    for (auto& p : playing)
        p.seen = false;
    for (size_t i = 0; i < voices.size(); ++i) {
        const AudioSource::Voice& v = voices[i];
        if (!pcms[i]) continue;
        auto it = std::find_if(playing.begin(), playing.end(), [&](const Impl::Playing& p) { return p.id == v.id; });
        if (it == playing.end()) {
            // A new voice joins at its source's time: 0.5 s is sample 11025. A looping one wraps,
            // so 3 s into a 2 s clip is 66150 % 44100 = 22050.
            const auto start = static_cast<size_t>(std::max(0.f, v.time) * static_cast<float>(kRate));
            const size_t size = pcms[i]->samples.size();
            // Also keeps the % below from dividing by zero.
            if (size == 0 || (start >= size && !v.loop)) continue;
            playing.push_back({v.id, v.clip->name, pcms[i], v.loop ? start % size : start, 0.f, v.loop});
            // push_back may move the vector's storage, so the iterator is taken again.
            it = playing.end() - 1;
        }
        it->gain = std::clamp(v.gain * master, 0.f, 1.f);
        it->loop = v.loop;
        it->seen = true;
    }
    // Must come before the erase, or a short sound that ended since the last frame would go
    // unrecorded.
    for (const auto& p : playing)
        if (p.sounded) impl_->heard.insert(p.clip);
    std::erase_if(playing,
                  [](const Impl::Playing& p) { return !p.seen || (!p.loop && p.pos >= p.pcm->samples.size()); });
    SDL_UnlockAudioDevice(impl_->device);
}

uint64_t AudioOut::loudSamples() const {
    return impl_->loud.load();
}

// Answers from what Sync has collected, so a clip counts from the first Sync after it was mixed.
bool AudioOut::Heard(const std::string& clip) const {
    if (!isOpen()) return false;
    SDL_LockAudioDevice(impl_->device);
    const bool heard = impl_->heard.count(clip) > 0;
    SDL_UnlockAudioDevice(impl_->device);
    return heard;
}

} // namespace eng
