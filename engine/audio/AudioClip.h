#pragma once
#include <memory>
#include <string>

namespace eng {

// A sound by name and length; nothing is decoded. Clips load by resource path from either
//   assets/Resources/<path>.json        {"audioClip": {"length": 1.5}}
// or, when no such file describes one, an entry of a table AudioClips.json in the clip's
// folder or any folder above it, up to assets/Resources; the nearest table naming it wins:
//   assets/Resources/Sound/AudioClips.json    {"boom": 1.5, "Tank/fire": {"length": 0.4}}
// gives Sound/boom and Sound/Tank/fire. The clip's name is the last element of its path.
struct AudioClip {
    std::string name;
    float length = 0.f; // seconds
    // The resource path it was loaded by (empty for a clip made in code); an output finds its sound beside it.
    std::string path;

    static std::shared_ptr<AudioClip> Create(std::string name, float length);
    // The loader behind Resources::Load<AudioClip>; null with a logged error.
    static std::shared_ptr<AudioClip> LoadFromResources(const std::string& path);

    static constexpr const char* kTable = "AudioClips";
};

} // namespace eng
