#pragma once

namespace eng {

// How a curve or clip continues outside its keyed range.
enum class WrapMode {
    Clamp,   // hold the end value
    Loop,    // start over
    PingPong // run back and forth
};

} // namespace eng
