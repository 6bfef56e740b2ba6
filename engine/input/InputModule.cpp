/*
 * Turns queued raw events into per-frame touch, mouse and key state. Sample() runs in the engine's
 * input phase: it ages the last frame's state, applies events in order until Apply() refuses one,
 * puts the rest back for the next frame, and finally derives the simulated mouse from the touches.
 * A refusal means the event would hide a change already made this frame, so a quick tap is spread
 * over frames instead of being lost.
 */
#include "engine/input/InputModule.h"

#include "engine/core/Engine.h"
#include "engine/core/FramePhase.h"

#include <algorithm>

namespace eng {

InputModule::InputModule(Engine& engine) : engine_(engine) {
    hook_ = engine_.AddHook(FramePhase::Input, [this] { Sample(); });
}

InputModule::~InputModule() {
    // The hook captures this module, so it must not outlive it.
    engine_.RemoveHook(hook_);
}

void InputModule::Age() {
    down_.reset();
    up_.reset();
    // Finished touches stay visible for exactly the frame in which they ended, and are dropped
    // here on the next.
    std::erase_if(touches_,
                  [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = Vector2::zero();
    }
    for (MouseState* m : {&mouse_, &touchMouse_}) {
        for (int b = 0; b < 3; ++b)
            m->down[b] = m->up[b] = false;
        m->changedThisFrame = false;
    }
}

Touch* InputModule::FindTouch(int fingerId) {
    for (Touch& t : touches_)
        if (t.fingerId == fingerId) return &t;
    return nullptr;
}

// Returns true when the event is used up, including when it is ignored, and false when it must
// wait for the next frame.
bool InputModule::Apply(const InputEvent& e) {
    using K = InputEvent::Kind;
    switch (e.kind) {
    case K::KeyDown:
    case K::KeyUp: {
        if (!Valid(e.key)) return true;
        const size_t i = Index(e.key);
        // One change per key and frame: a press and release queued together show as down in this
        // frame and up in the next.
        if (down_[i] || up_[i]) return false;
        const bool press = e.kind == K::KeyDown;
        if (held_[i] == press) return true; // repeats and stray releases change nothing
        held_[i] = press;
        (press ? down_ : up_)[i] = true;
        return true;
    }
    case K::TouchDown: {
        if (Touch* t = FindTouch(e.id)) {
            if (t->phase != TouchPhase::Stationary && t->phase != TouchPhase::Moved) return false;
            // A finger that touches again without lifting: its lift was lost, so end it first.
            t->phase = TouchPhase::Canceled;
            // The new touch waits while the cancelled one is seen for a frame; once Age() has
            // removed that, the same event begins a fresh touch.
            return false;
        }
        touches_.push_back(Touch{e.id, e.position, Vector2::zero(), TouchPhase::Began});
        return true;
    }
    case K::TouchMove:
    case K::TouchUp:
    case K::TouchCancel: {
        Touch* t = FindTouch(e.id);
        if (!t || t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled) return true;
        // Leaves the Began phase and its starting position visible for a whole frame before a move
        // or lift changes them.
        if (t->phase == TouchPhase::Began) return false;
        if (e.kind != K::TouchCancel) {
            // Several moves in one frame add up: from x 10 to 14 and then 17 gives a delta of 7.
            t->deltaPosition += e.position - t->position;
            t->position = e.position;
        }
        t->phase = e.kind == K::TouchMove ? TouchPhase::Moved
                   : e.kind == K::TouchUp ? TouchPhase::Ended
                                          : TouchPhase::Canceled;
        return true;
    }
    case K::MouseDown:
    case K::MouseUp: {
        if (e.id < 0 || e.id > 2) return true;
        if (mouse_.down[e.id] || mouse_.up[e.id]) return false;
        const bool press = e.kind == K::MouseDown;
        mouse_.present = true;
        mouse_.position = e.position;
        positionFromMouse_ = true;
        if (mouse_.held[e.id] == press) return true;
        mouse_.held[e.id] = press;
        (press ? mouse_.down : mouse_.up)[e.id] = true;
        mouse_.changedThisFrame = true;
        return true;
    }
    case K::MouseMove:
        // Waits so that the move does not shift the position read together with this frame's press
        // or release.
        if (mouse_.changedThisFrame) return false;
        mouse_.present = true;
        mouse_.position = e.position;
        positionFromMouse_ = true;
        return true;
    }
    return true;
}

// Follows one finger until it lifts. Only a finger that begins this frame can take over, so a
// second finger already resting on the screen does not become the mouse.
void InputModule::UpdateTouchMouse() {
    Touch* t = mouseFinger_ >= 0 ? FindTouch(mouseFinger_) : nullptr;
    if (!t) {
        mouseFinger_ = -1;
        for (Touch& c : touches_)
            if (c.phase == TouchPhase::Began) {
                t = &c;
                mouseFinger_ = c.fingerId;
                break;
            }
    }
    if (!t) return;
    touchMouse_.present = true;
    touchMouse_.position = t->position;
    positionFromMouse_ = false;
    if (t->phase == TouchPhase::Began) {
        touchMouse_.held[0] = true;
        touchMouse_.down[0] = true;
    } else if (t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled) {
        touchMouse_.held[0] = false;
        touchMouse_.up[0] = true;
        mouseFinger_ = -1;
    }
}

void InputModule::Sample() {
    Age();
    auto events = queue_.TakeAll();
    size_t used = 0;
    while (used < events.size() && Apply(events[used]))
        ++used;
    // Everything after the refused event waits as well, even for other keys or fingers, which
    // keeps the original order.
    if (used < events.size()) {
        events.erase(events.begin(), events.begin() + static_cast<std::ptrdiff_t>(used));
        queue_.PutBack(std::move(events));
    }
    UpdateTouchMouse();
}

// A finger still on the screen is ignored afterwards until it touches again, because its moves and
// lift find no entry.
void InputModule::Reset() {
    held_.reset();
    down_.reset();
    up_.reset();
    touches_.clear();
    mouse_ = MouseState{};
    touchMouse_ = MouseState{};
    mouseFinger_ = -1;
    queue_.Clear();
}

} // namespace eng
