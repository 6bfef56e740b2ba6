#pragma once

// The mode of the current run.
enum class GameMode {
    普通模式 = 0, // chapter levels
    无尽模式 = 1, // endless run
    对战模式 = 2, // PK battle
};
