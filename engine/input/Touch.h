#pragma once
#include "engine/input/TouchPhase.h"
#include "engine/math/Vector2.h"

namespace eng {

// One finger on the screen as sampled this frame. Positions are screen pixels, origin at the
// bottom left.
struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition; // movement since the previous frame
    TouchPhase phase = TouchPhase::Began;
};

} // namespace eng
