/*
 * Lists nine anchors row by row, so value / 3 is the row and value % 3 the column: MiddleRight is
 * 5, row 1, column 2.
 */
#pragma once

namespace eng {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

} // namespace eng
