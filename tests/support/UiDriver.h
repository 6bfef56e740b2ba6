#pragma once
#include "engine/math/Vector2.h"
#include "tests/support/TestWorld.h"

#include <string_view>

// Works the UI of a test world the way a finger would: through the input queue, a frame per
// step of the gesture.
class UiDriver {
public:
    // Touches and lifts at the centre of the active object at the path, over two frames;
    // false when there is no such UI object (nothing is fed then).
    static bool ClickPath(TestWorld& w, std::string_view path, int fingerId = 0);
    static void ClickScreen(TestWorld& w, const eng::Vector2& point, int fingerId = 0);
    // Touches at `from`, moves to `to` in `frames` even steps, one per frame, then lifts.
    static void Drag(TestWorld& w, const eng::Vector2& from, const eng::Vector2& to, int frames, int fingerId = 0);
    // The phone's back key: Escape down, then up.
    static void PressBack(TestWorld& w);
    // Lets a garage that just opened push its offer, then closes it as a player would.
    static void DeclineOffers(TestWorld& w);

    // Single steps of a gesture, each followed by one frame.
    static void Press(TestWorld& w, const eng::Vector2& point, int fingerId = 0);
    static void MoveTo(TestWorld& w, const eng::Vector2& point, int fingerId = 0);
    static void Release(TestWorld& w, const eng::Vector2& point, int fingerId = 0);
};
