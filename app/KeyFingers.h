#pragma once
#include "engine/input/KeyCode.h"
#include "engine/math/Vector2.h"

#include <optional>

namespace eng {
class GameObject;
}

// The keyboard as more fingers on the HUD, through the same touches the mouse makes, so a player drives with one
// hand and fires with the other: arrows or A/D hold the joystick, J or Space the attack button, K and L the two
// skill buttons and U the combination button. A key whose control is not on screen does nothing.
class KeyFingers {
public:
    // A key went down or up (repeats are not passed on).
    void Key(eng::KeyCode key, bool down);
    // Lifts every finger the keys hold.
    void Release();

    // Finger ids apart from the mouse's (0) and the scripted player's.
    static constexpr int kFirstFinger = 20;

private:
    struct Finger {
        explicit Finger(int fingerId) : id(fingerId) {}
        int id;
        bool down = false;
        eng::Vector2 at;
    };
    void Press(Finger& f, const eng::GameObject* target);
    void Lift(Finger& f);
    void Steer();

    bool left_ = false;
    bool right_ = false;
    float direction_ = 0.f; // the stick's push: -1, 0 or 1, the last arrow pressed that is still held
    Finger stick_{kFirstFinger};
    Finger attack_{kFirstFinger + 1};
    Finger skills_[2] = {Finger(kFirstFinger + 2), Finger(kFirstFinger + 3)};
    Finger combination_{kFirstFinger + 4};
};
