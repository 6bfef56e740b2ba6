#pragma once

// Which line a special enemy's speech bubble shows.
enum class FlyDialogType { KBW = 0, KLK = 1, LD = 2, LRP = 3, CYB = 4, DDX = 5 };
