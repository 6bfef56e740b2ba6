/*
 * Steps the audio sources from a frame hook and destroys the objects of temporary sources that
 * have finished. Sources add and remove themselves in their constructor and destructor, which
 * keeps the raw pointers valid.
 */
#include "engine/audio/AudioModule.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace eng {

AudioModule::AudioModule(Engine& engine) : engine_(engine) {
    hook_ = engine_.AddHook(FramePhase::PostLate, [this] { Tick(); });
}

AudioModule::~AudioModule() {
    engine_.RemoveHook(hook_);
}

void AudioModule::Add(AudioSource* source) {
    sources_.push_back(source);
}

void AudioModule::Remove(AudioSource* source) {
    std::erase(sources_, source);
}

void AudioModule::Tick() {
    std::vector<Ref<AudioSource>> snapshot(sources_.begin(), sources_.end());
    const float dt = Time::unscaledDeltaTime();
    for (auto& ref : snapshot) {
        AudioSource* s = ref.get();
        if (!s || !s->isActiveAndEnabled()) continue;
        s->Advance(dt);
        // A paused source also reports that it is not playing, so without the pause test pausing a
        // temporary source would destroy it.
        if (s->removeWhenDone() && !s->isPlaying() && !s->isPaused()) Object::Destroy(&s->gameObject());
    }
}

} // namespace eng
