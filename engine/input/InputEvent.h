#pragma once
#include "engine/input/KeyCode.h"
#include "engine/math/Vector2.h"

namespace eng {

// One raw event from a device, waiting in the input queue for the next frame.
struct InputEvent {
    enum class Kind { TouchDown, TouchMove, TouchUp, TouchCancel, MouseDown, MouseMove, MouseUp, KeyDown, KeyUp };
    Kind kind = Kind::KeyDown;
    int id = 0; // finger id or mouse button
    Vector2 position;
    KeyCode key = KeyCode::None;
};

} // namespace eng
