#pragma once

// Numbers the widgets show, from values that may be NaN or huge (a ratio over a zero maximum, an unset cost).
class UiNumber {
public:
    // Truncated toward zero; NaN is 0, and values past the int range stop at its ends.
    static int ToInt(double value);
};
