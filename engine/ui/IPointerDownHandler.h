#pragma once

namespace eng {

class PointerEventData;

// Receives a press on its object or a child without a handler of its own.
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};

} // namespace eng
