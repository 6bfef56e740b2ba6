/*
 * Turns drag and click events into three replaceable actions. The start of a drag stores the
 * pointer's x, and each drag event compares against it and then stores its own.
 */
#include "game/garage/SlideEventTrigger.h"

#include "engine/core/TypeBuilder.h"
#include "engine/device/Application.h"
#include "engine/input/Input.h"

using namespace eng;

void SlideEventTrigger::Register(TypeBuilder<SlideEventTrigger>& t) {
    t.field("LastMousePositionX", &SlideEventTrigger::LastMousePositionX);
}

void SlideEventTrigger::setMoveAction(std::function<void()> left, std::function<void()> right,
                                      std::function<void()> click) {
    BtnLeft = std::move(left);
    BtnRight = std::move(right);
    BtnClick = std::move(click);
}

// With no finger or several fingers down on Android, x is left untouched, so the callers keep
// their last stored position.
bool SlideEventTrigger::PointerX(float& x) {
    if (Application::platform() == RuntimePlatform::Android) {
        if (Input::touchCount() != 1) return false;
        x = Input::GetTouch(0).position.x;
        return true;
    }
    x = Input::mousePosition().x;
    return true;
}

void SlideEventTrigger::SetBeginDrag(PointerEventData&) {
    float x = 0.f;
    if (PointerX(x)) LastMousePositionX = x;
}

void SlideEventTrigger::SetDrag(PointerEventData&) {
    float x = 0.f;
    if (!PointerX(x)) return;
    // Moving from 300 to 420 gives 120 and runs BtnLeft; from 420 to 300 gives -120 and runs
    // BtnRight.
    const float diff = x - LastMousePositionX;
    // The actions may replace themselves.
    if (diff >= kSwipePixels) {
        if (auto left = BtnLeft) left();
    } else if (diff <= -kSwipePixels) {
        if (auto right = BtnRight) right();
    }
    LastMousePositionX = x;
}

void SlideEventTrigger::PointClick(PointerEventData&) {
    if (auto click = BtnClick) click();
}
