#pragma once

namespace eng {

// Points of the frame where modules run their work (see Engine::Step).
enum class FramePhase {
    Input,      // input is sampled
    FixedStep,  // each fixed step: physics and its buffered callbacks, before FixedUpdate
    PreUpdate,  // after pending starts, before Update: pointer events
    Animate,    // after delayed calls: animators and their events
    Tween,      // tweens
    PostLate,   // after LateUpdate
    EndOfFrame, // after deferred destroys and a pending scene activation
};

} // namespace eng
