/*
 * A copyable scene record; handle 0 marks it as none.
 */
#pragma once
#include <string>

namespace eng {

struct Scene {
    int handle = 0;
    std::string name;
    bool IsValid() const { return handle != 0; }
};

} // namespace eng
