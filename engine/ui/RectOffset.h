#pragma once
#include "engine/core/TypeRegistry.h"

namespace eng {

// Insets from the four edges of a rect, in canvas units.
struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;

    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }

    static void Register(TypeBuilder<RectOffset>& t);
};

} // namespace eng
