#pragma once
#include "engine/tween/Ease.h"

namespace eng {

// The ease functions. Back overshoots by 1.70158 (10%); Elastic swings with amplitude 1 and period 0.3
// (0.45 for InOutElastic).
class Easing {
public:
    // t is the linear progress; values outside [0, 1] are clamped, so the ends are exact.
    static float Evaluate(Ease ease, float t);
    static const char* Name(Ease ease);
};

} // namespace eng
