#pragma once

// The praise pictures of a hit streak.
enum class HitAniType { CZ = 0, GDPL = 1, WRND = 2, ZLH = 3 };
