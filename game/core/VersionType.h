#pragma once

// Which special edition's title art the main menu shows.
enum class VersionType {
    Nomal = 0,
    Edition1 = 1,
    Edition2 = 2,
};
