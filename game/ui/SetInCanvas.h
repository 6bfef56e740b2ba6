#pragma once

// An anchor point of the UI canvas.
enum class SetInCanvas {
    Center = 0,
    Top_Center = 1,
    Bottom_Center = 2,
    Left_Top = 3,
    Left_Center = 4,
    Left_Bottom = 5,
    Right_Top = 6,
    Right_Center = 7,
    Right_Bottom = 8,
};
