#pragma once
#include "engine/input/InputQueue.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector2.h"

#include <string_view>

namespace eng {

// Touches, mouse and keys as sampled at the start of the current frame (see InputModule).
// Devices, tests and scripts feed raw events through Feed(); they take effect at the next
// Engine::Step. Without a running engine every query reads as nothing pressed.
class Input {
public:
    // The current engine's input queue.
    static InputQueue& Feed();

    static int touchCount();
    // The i-th finger down this frame, in the order they touched; a default touch (logged)
    // for an index out of range.
    static Touch GetTouch(int index);

    // Buttons 0 left, 1 right, 2 middle. Unless disabled, the first finger acts as button 0.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector2 mousePosition();
    static bool mousePresent();
    static bool simulateMouseWithTouches();
    static void SetSimulateMouseWithTouches(bool on);

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    // Any key or mouse button held (fingers count through the simulated mouse).
    static bool anyKey();
    static bool anyKeyDown();

    // "Horizontal" (left/right arrows) and "Vertical" (down/up arrows): -1, 0 or 1, with no
    // smoothing. An unknown axis reads 0 and is logged once.
    static float GetAxis(std::string_view axis);
    static float GetAxisRaw(std::string_view axis) { return GetAxis(axis); }

    // Drops every held key, button and finger, and anything queued.
    static void ResetInputAxes();
};

} // namespace eng
