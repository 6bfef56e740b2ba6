#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioRecorder.h"
#include "engine/content/AssetRef.h"

#include <vector>

// How often the audio recorder heard any of the clips started (played or played once), stops left out.
inline int TimesHeard(const std::vector<eng::AssetRef<eng::AudioClip>>& clips) {
    const eng::AudioRecorder* heard = eng::AudioRecorder::Get();
    if (!heard) return 0;
    int n = 0;
    for (const eng::AudioEvent& e : heard->events()) {
        if (e.kind == eng::AudioEventKind::Stop) continue;
        for (const auto& c : clips)
            if (c.get() && e.clip == c.get()->name) ++n;
    }
    return n;
}
