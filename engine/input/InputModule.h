#pragma once
#include "engine/core/EngineModule.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputQueue.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector2.h"

#include <bitset>
#include <set>
#include <string>
#include <vector>

namespace eng {

class Engine;

// The input state of one engine, sampled from its queue on the FramePhase::Input hook.
//
// A frame applies queued events in order until one would hide a change the frame already made
// (a key released in the frame it went down, a finger lifted in the frame it touched, a mouse
// moved after a button changed); that event and the rest wait for the next frame. So a press
// and a release pushed together read as down in one frame and up in the next, and every
// Down/Up reads true for exactly one frame.
class InputModule : public EngineModule {
public:
    explicit InputModule(Engine& engine);
    ~InputModule() override;

    InputQueue& queue() { return queue_; }
    void Sample();

    struct MouseState {
        bool held[3] = {false, false, false};
        bool down[3] = {false, false, false};
        bool up[3] = {false, false, false};
        Vector2 position;
        bool present = false; // a device has reported at all
        bool changedThisFrame = false;
    };

    const std::vector<Touch>& touches() const { return touches_; }
    // The mouse as its own device reported it (the event system reads this one).
    const MouseState& realMouse() const { return mouse_; }
    // The first finger seen as mouse button 0.
    const MouseState& touchMouse() const { return touchMouse_; }
    bool simulateMouseWithTouches = true;
    // Whether the mouse position last came from the mouse (not a finger).
    bool mousePositionFromMouse() const { return positionFromMouse_; }

    bool Key(KeyCode k) const { return Valid(k) && held_[Index(k)]; }
    bool KeyDown(KeyCode k) const { return Valid(k) && down_[Index(k)]; }
    bool KeyUp(KeyCode k) const { return Valid(k) && up_[Index(k)]; }
    bool AnyKey() const { return held_.any(); }
    bool AnyKeyDown() const { return down_.any(); }

    // Logs an unknown axis name once per name.
    bool NoteUnknownAxis(const std::string& name) { return unknownAxes_.insert(name).second; }

    // Forgets every held key, button and finger (the application lost focus).
    void Reset();

private:
    static bool Valid(KeyCode k) { return static_cast<int>(k) > 0 && static_cast<int>(k) < kKeyCodeCount; }
    static size_t Index(KeyCode k) { return static_cast<size_t>(k); }
    void Age();
    bool Apply(const InputEvent& e);
    Touch* FindTouch(int fingerId);
    void UpdateTouchMouse();

    Engine& engine_;
    int hook_ = 0;
    InputQueue queue_;
    std::bitset<kKeyCodeCount> held_, down_, up_;
    std::vector<Touch> touches_;
    MouseState mouse_;
    MouseState touchMouse_;
    int mouseFinger_ = -1; // the finger acting as the mouse, -1 for none
    bool positionFromMouse_ = false;
    std::set<std::string> unknownAxes_;
};

} // namespace eng
