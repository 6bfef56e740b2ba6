#pragma once
#include "engine/device/JavaValue.h"

#include <cstdint>
#include <string>
#include <vector>

namespace eng {

// One call a peer class received, as its record keeps it.
struct JavaCall {
    std::string method; // "<init>" for a constructor
    std::vector<JavaValue> args;
    std::uint64_t object = 0; // id of the receiving instance; 0 for static calls and constructors
};

} // namespace eng
