#pragma once

namespace eng {

class PointerEventData;

// Receives the pointer leaving the object and all its children.
class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& eventData) = 0;
};

} // namespace eng
