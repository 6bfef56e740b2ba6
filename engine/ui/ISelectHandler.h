#pragma once

namespace eng {

class BaseEventData;

// Receives becoming the event system's selected object.
class ISelectHandler {
public:
    virtual ~ISelectHandler() = default;
    virtual void OnSelect(BaseEventData& eventData) = 0;
};

} // namespace eng
