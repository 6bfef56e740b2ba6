#pragma once

namespace eng {

// What every event carries: whether a handler has used it up.
class BaseEventData {
public:
    virtual ~BaseEventData() = default;
    bool used = false;
    void Use() { used = true; }
};

} // namespace eng
