#pragma once
#include "engine/core/Behaviour.h"
#include "game/garage/Role.h"

#include <vector>

// A result screen's vehicle name, stars, level and power. So far the vehicles it was asked to show are kept.
class SortCompent : public eng::Behaviour {
public:
    std::vector<Role> showSortCalls;

    void showSort(RoleType roleType, int roleI) { showSortCalls.push_back({roleType, roleI}); }
};
