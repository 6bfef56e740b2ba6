#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/BaseEventData.h"
#include "engine/ui/RaycastResult.h"

#include <vector>

namespace eng {

// The state of one pointer (a finger or a mouse button) as the event system tracks it from
// press to release, handed to every pointer handler.
class PointerEventData : public BaseEventData {
public:
    enum class InputButton { Left, Right, Middle };
    // Mouse pointers; fingers use their finger id.
    static constexpr int kMouseLeft = -1, kMouseRight = -2, kMouseMiddle = -3;

    int pointerId = 0;
    InputButton button = InputButton::Left;
    Vector2 position;      // screen pixels
    Vector2 delta;         // since the previous frame
    Vector2 pressPosition; // where the press began

    Ref<GameObject> pointerEnter;    // the object under the pointer
    Ref<GameObject> pointerPress;    // the object that took the press (down or click handler)
    Ref<GameObject> rawPointerPress; // the object hit at the press
    Ref<GameObject> lastPress;
    Ref<GameObject> pointerDrag; // the drag handler of the press
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    std::vector<Ref<GameObject>> hovered; // the entered objects, nearest first

    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true; // a handler may clear it on press to drag at once
    int clickCount = 0;
    float clickTime = 0.f; // unscaled time of the last press

    bool IsPointerMoving() const { return delta.sqrMagnitude() > 0.f; }
};

} // namespace eng
