#pragma once

// A player role is a tank or a companion plane.
enum class RoleType {
    T_Tank = 0,
    T_Plane = 1,
};
