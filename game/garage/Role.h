#pragma once
#include "game/core/RoleType.h"

// One tank or plane, by type and index.
struct Role {
    RoleType roleType = RoleType::T_Tank;
    int roleI = 0;
};
