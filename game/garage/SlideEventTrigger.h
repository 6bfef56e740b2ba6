#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/PointerEventData.h"

#include <functional>

// The swipe area of a garage screen: a swipe of at least kSwipePixels between two drag events browses (to the
// right is the previous vehicle, to the left the next), a tap runs the click action.
class SlideEventTrigger : public eng::Behaviour,
                          public eng::IBeginDragHandler,
                          public eng::IDragHandler,
                          public eng::IPointerClickHandler {
public:
    static constexpr float kSwipePixels = 100.f;

    std::function<void()> BtnLeft;
    std::function<void()> BtnRight;
    std::function<void()> BtnClick;
    float LastMousePositionX = 0.f;

    void setMoveAction(std::function<void()> left, std::function<void()> right, std::function<void()> click);
    void SetBeginDrag(eng::PointerEventData& data);
    void SetDrag(eng::PointerEventData& data);
    void PointClick(eng::PointerEventData& data);

    void OnBeginDrag(eng::PointerEventData& data) override { SetBeginDrag(data); }
    void OnDrag(eng::PointerEventData& data) override { SetDrag(data); }
    void OnPointerClick(eng::PointerEventData& data) override { PointClick(data); }

    static void Register(eng::TypeBuilder<SlideEventTrigger>& t);

private:
    // The pointer's x: touch 0 on the phone when exactly one finger is down, else the mouse; false when the
    // event is to be ignored.
    static bool PointerX(float& x);
};
