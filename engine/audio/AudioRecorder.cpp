/*
 * Keeps a bounded history of audio events, oldest first, and answers queries by scanning it.
 * Recording event 4097 drops the first, so counts cover only what is still held.
 */
#include "engine/audio/AudioRecorder.h"

#include "engine/core/Engine.h"

namespace eng {

namespace {
bool Matches(const AudioEvent& e, std::string_view clip, std::optional<AudioEventKind> kind) {
    return (clip.empty() || e.clip == clip) && (!kind || e.kind == *kind);
}
} // namespace

AudioRecorder* AudioRecorder::Get() {
    Engine* e = Engine::Current();
    return e ? &e->Module<AudioRecorder>() : nullptr;
}

void AudioRecorder::Record(AudioEvent event) {
    events_.push_back(std::move(event));
    while (events_.size() > kMaxEvents)
        events_.pop_front();
}

int AudioRecorder::Count(std::string_view clip, std::optional<AudioEventKind> kind) const {
    int n = 0;
    for (const AudioEvent& e : events_)
        if (Matches(e, clip, kind)) ++n;
    return n;
}

// Scans from the newest event back. The pointer refers into the history and is valid until that
// event is dropped or the history is cleared.
const AudioEvent* AudioRecorder::Last(std::string_view clip, std::optional<AudioEventKind> kind) const {
    for (auto it = events_.rbegin(); it != events_.rend(); ++it)
        if (Matches(*it, clip, kind)) return &*it;
    return nullptr;
}

} // namespace eng
