#pragma once

namespace eng {

class PointerEventData;

// Receives each move of a drag; having it makes the object the drag target of a press.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& eventData) = 0;
};

} // namespace eng
