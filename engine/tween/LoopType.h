#pragma once

namespace eng {

// What a tween does at the end of each loop.
enum class LoopType {
    Restart,     // jump back to the start value
    Yoyo,        // run back to the start value, then forward again
    Incremental, // carry on from the end value by the same change
};

} // namespace eng
