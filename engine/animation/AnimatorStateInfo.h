#pragma once
#include <string>
#include <string_view>

namespace eng {

// What a layer is playing, as Animator::GetCurrentAnimatorStateInfo reports it. Empty (no
// name, time 0) when the animator has no controller or the layer does not exist.
struct AnimatorStateInfo {
    std::string name;     // the state's short name
    std::string fullPath; // "Layer.State"
    std::string tag;
    int shortNameHash = 0; // Animator::StringToHash of each
    int fullPathHash = 0;
    int tagHash = 0;
    // Passes played: grows past 1 on looping states and also on one-shots, which have ended
    // once it reaches 1.
    float normalizedTime = 0;
    float length = 0; // seconds of one pass at the state's speed
    float speed = 1;  // the state's speed
    bool loop = false;

    bool IsName(std::string_view n) const { return !name.empty() && (n == name || n == fullPath); }
    bool IsTag(std::string_view t) const { return !name.empty() && t == tag; }
};

} // namespace eng
