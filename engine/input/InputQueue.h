#pragma once
#include "engine/input/InputEvent.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Vector2.h"

#include <mutex>
#include <vector>

namespace eng {

// Where devices, tests and scripts push raw input. The input module drains it at the start of
// each frame. Pushing is thread-safe, so a window thread may feed it.
class InputQueue {
public:
    void TouchDown(int fingerId, const Vector2& position) { Push({InputEvent::Kind::TouchDown, fingerId, position}); }
    void TouchMove(int fingerId, const Vector2& position) { Push({InputEvent::Kind::TouchMove, fingerId, position}); }
    void TouchUp(int fingerId, const Vector2& position) { Push({InputEvent::Kind::TouchUp, fingerId, position}); }
    void TouchCancel(int fingerId) { Push({InputEvent::Kind::TouchCancel, fingerId, {}}); }
    // Buttons: 0 left, 1 right, 2 middle.
    void MouseDown(int button, const Vector2& position) { Push({InputEvent::Kind::MouseDown, button, position}); }
    void MouseMove(const Vector2& position) { Push({InputEvent::Kind::MouseMove, 0, position}); }
    void MouseUp(int button, const Vector2& position) { Push({InputEvent::Kind::MouseUp, button, position}); }
    void KeyDown(KeyCode key) { Push({InputEvent::Kind::KeyDown, 0, {}, key}); }
    void KeyUp(KeyCode key) { Push({InputEvent::Kind::KeyUp, 0, {}, key}); }

    void Push(const InputEvent& e);
    void Clear();
    size_t size() const;

    // Takes every queued event, oldest first.
    std::vector<InputEvent> TakeAll();
    // Puts events the frame could not use back in front of any pushed since.
    void PutBack(std::vector<InputEvent> events);

private:
    mutable std::mutex mutex_;
    std::vector<InputEvent> events_;
};

} // namespace eng
