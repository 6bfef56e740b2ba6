#pragma once
#include "engine/audio/AudioEvent.h"
#include "engine/core/EngineModule.h"

#include <cstddef>
#include <deque>
#include <optional>
#include <string_view>

namespace eng {

class Engine;

// Keeps what every audio source played, played once and stopped, so tests and the headless
// trace can read what was heard. Holds the most recent kMaxEvents.
class AudioRecorder : public EngineModule {
public:
    static constexpr size_t kMaxEvents = 4096;

    explicit AudioRecorder(Engine&) {}

    // The current engine's recorder; null when no engine runs.
    static AudioRecorder* Get();

    void Record(AudioEvent event);
    const std::deque<AudioEvent>& events() const { return events_; }
    void Clear() { events_.clear(); }

    // Events of a clip (by name; any clip when empty), optionally of one kind.
    int Count(std::string_view clip, std::optional<AudioEventKind> kind = std::nullopt) const;
    // The latest event of a clip (any clip when empty), optionally of one kind.
    const AudioEvent* Last(std::string_view clip = {}, std::optional<AudioEventKind> kind = std::nullopt) const;

private:
    std::deque<AudioEvent> events_;
};

} // namespace eng
