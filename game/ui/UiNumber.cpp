#include "game/ui/UiNumber.h"

#include <cmath>
#include <limits>

int UiNumber::ToInt(double value) {
    // The plain cast is undefined for these; on x86 it gives INT_MIN for all of them.
    if (std::isnan(value)) return 0;
    if (value >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (value <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}
