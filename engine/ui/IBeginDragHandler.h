#pragma once

namespace eng {

class PointerEventData;

// Receives the start of a drag, once the pointer moved past the drag threshold.
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};

} // namespace eng
