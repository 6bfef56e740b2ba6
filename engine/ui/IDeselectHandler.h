#pragma once

namespace eng {

class BaseEventData;

// Receives losing the selection.
class IDeselectHandler {
public:
    virtual ~IDeselectHandler() = default;
    virtual void OnDeselect(BaseEventData& eventData) = 0;
};

} // namespace eng
