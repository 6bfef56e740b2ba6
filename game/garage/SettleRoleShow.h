#pragma once
#include "game/core/RoleType.h"

class ShowTanks;
class ShowPlanes;
class SortCompent;
class SettleBtnContrl;

// The suggested role on a result screen: the showcase of its kind, its sort line and its buttons. A role already
// at top level gives way to the one in use, which is written back to roleI.
class SettleRoleShow {
public:
    static void Show(RoleType roleType, int& roleI, ShowTanks* tanks, ShowPlanes* planes, SortCompent* sort,
                     SettleBtnContrl* btns, bool success);
};
