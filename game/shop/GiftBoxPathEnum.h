#pragma once

// Where a gift push is asked for.
enum class GiftBoxPathEnum {
    Path_LoginClose = 1,
    Path_SelectTank = 2,
    Path_SelectPlane = 3,
    Path_SelectChapter = 4,
    Path_Settle = 5,
};
