#include "game/garage/PanelGameRepair.h"

std::vector<Role> PanelGameRepair::openCalls;

void PanelGameRepair::OpenPanel(RoleType roleType, int roleI) {
    openCalls.push_back({roleType, roleI});
}
