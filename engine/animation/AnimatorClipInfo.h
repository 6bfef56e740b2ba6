#pragma once
#include <string>

namespace eng {

// The clip a layer plays, as Animator::GetCurrentAnimatorClipInfo reports it.
struct AnimatorClipInfo {
    std::string clipName;
    float length = 0; // seconds, at speed 1
    float weight = 1;
};

} // namespace eng
