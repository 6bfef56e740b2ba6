#pragma once

namespace eng {

class PointerEventData;

// Receives the release of a press it received.
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

} // namespace eng
