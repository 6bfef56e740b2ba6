#pragma once

namespace eng {

class PointerEventData;

// Receives a release over the object that was pressed, unless a drag took the pointer.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};

} // namespace eng
