#pragma once

namespace eng {

class PointerEventData;

// Receives the pointer coming over the object or one of its children.
class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& eventData) = 0;
};

} // namespace eng
