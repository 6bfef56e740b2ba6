#pragma once

namespace eng {

// How a rotation tween reads its Euler angles.
enum class RotateMode {
    Fast,          // the shortest turn to the target orientation
    FastBeyond360, // the angles are interpolated as given, so 720 about z is two full turns
    WorldAxisAdd,  // the angles are added about the world (or, for local tweens, the parent's) axes
    LocalAxisAdd,  // the angles are added about the object's own axes
};

} // namespace eng
