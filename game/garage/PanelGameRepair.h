#pragma once
#include "game/garage/Role.h"

#include <vector>

// The broken-vehicle repair prompt. Only its opening is here so far; the vehicles it was opened for are kept.
class PanelGameRepair {
public:
    static std::vector<Role> openCalls;

    static void OpenPanel(RoleType roleType, int roleI);
};
