/*
 * Answers input queries from the current engine's InputModule, which holds the state sampled for
 * the frame; nothing is stored here apart from a stand-by queue. Each query looks the module up
 * anew and reads as idle when no engine runs. Mouse queries merge the real mouse with the one
 * driven by a finger, and key queries for mouse key codes are passed on to them.
 */
#include "engine/input/Input.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/InputModule.h"

#include <string>

namespace eng {

namespace {
InputModule* M() {
    Engine* e = Engine::Current();
    return e ? &e->Module<InputModule>() : nullptr;
}
bool ValidButton(int b) {
    return b >= 0 && b <= 2;
}
bool MouseKey(KeyCode k, int& button) {
    // The distance from Mouse0 is the button number: Mouse0 gives 0, two codes further gives 2.
    // Anything else is left to the keyboard state.
    const int i = static_cast<int>(k) - static_cast<int>(KeyCode::Mouse0);
    if (i < 0 || i > 2) return false;
    button = i;
    return true;
}
} // namespace

InputQueue& Input::Feed() {
    if (InputModule* m = M()) return m->queue();
    // Without an engine nothing will drain this; keep callers working all the same.
    static InputQueue orphan;
    // Emptied on each call, so events fed without an engine do not pile up.
    orphan.Clear();
    return orphan;
}

int Input::touchCount() {
    InputModule* m = M();
    return m ? static_cast<int>(m->touches().size()) : 0;
}

Touch Input::GetTouch(int index) {
    InputModule* m = M();
    if (!m || index < 0 || index >= static_cast<int>(m->touches().size())) {
        Log::Error("Input::GetTouch: no touch at index ", index);
        return Touch{};
    }
    return m->touches()[static_cast<size_t>(index)];
}

bool Input::GetMouseButton(int b) {
    InputModule* m = M();
    if (!m || !ValidButton(b)) return false;
    // Either source is enough, so the button reads as held until both the mouse and the finger
    // have let go.
    return m->realMouse().held[b] || (m->simulateMouseWithTouches && m->touchMouse().held[b]);
}

bool Input::GetMouseButtonDown(int b) {
    InputModule* m = M();
    if (!m || !ValidButton(b)) return false;
    return m->realMouse().down[b] || (m->simulateMouseWithTouches && m->touchMouse().down[b]);
}

bool Input::GetMouseButtonUp(int b) {
    InputModule* m = M();
    if (!m || !ValidButton(b)) return false;
    return m->realMouse().up[b] || (m->simulateMouseWithTouches && m->touchMouse().up[b]);
}

Vector2 Input::mousePosition() {
    InputModule* m = M();
    if (!m) return Vector2::zero();
    // With simulation off the finger's position must not show through, so the real mouse is used
    // even if a touch came last.
    if (m->mousePositionFromMouse() || !m->simulateMouseWithTouches) return m->realMouse().position;
    return m->touchMouse().position;
}

bool Input::mousePresent() {
    InputModule* m = M();
    return m && m->realMouse().present;
}

bool Input::simulateMouseWithTouches() {
    InputModule* m = M();
    return m && m->simulateMouseWithTouches;
}

void Input::SetSimulateMouseWithTouches(bool on) {
    if (InputModule* m = M()) m->simulateMouseWithTouches = on;
}

bool Input::GetKey(KeyCode key) {
    int b = 0;
    // Mouse codes take the button path so that simulated touches count for them too.
    if (MouseKey(key, b)) return GetMouseButton(b);
    InputModule* m = M();
    return m && m->Key(key);
}

bool Input::GetKeyDown(KeyCode key) {
    int b = 0;
    if (MouseKey(key, b)) return GetMouseButtonDown(b);
    InputModule* m = M();
    return m && m->KeyDown(key);
}

bool Input::GetKeyUp(KeyCode key) {
    int b = 0;
    if (MouseKey(key, b)) return GetMouseButtonUp(b);
    InputModule* m = M();
    return m && m->KeyUp(key);
}

bool Input::anyKey() {
    InputModule* m = M();
    return m && (m->AnyKey() || GetMouseButton(0) || GetMouseButton(1) || GetMouseButton(2));
}

bool Input::anyKeyDown() {
    InputModule* m = M();
    return m && (m->AnyKeyDown() || GetMouseButtonDown(0) || GetMouseButtonDown(1) || GetMouseButtonDown(2));
}

float Input::GetAxis(std::string_view axis) {
    InputModule* m = M();
    if (!m) return 0.f;
    // Opposite keys cancel out: with left and right both held the result is 1 - 1 = 0.
    auto value = [m](KeyCode negative, KeyCode positive) {
        return (m->Key(positive) ? 1.f : 0.f) - (m->Key(negative) ? 1.f : 0.f);
    };
    if (axis == "Horizontal") return value(KeyCode::LeftArrow, KeyCode::RightArrow);
    if (axis == "Vertical") return value(KeyCode::DownArrow, KeyCode::UpArrow);
    // The module remembers unknown names, which keeps an axis polled every frame from flooding the
    // log.
    if (m->NoteUnknownAxis(std::string(axis))) Log::Error("Input::GetAxis: unknown axis \"", axis, "\"");
    return 0.f;
}

void Input::ResetInputAxes() {
    if (InputModule* m = M()) m->Reset();
}

} // namespace eng
