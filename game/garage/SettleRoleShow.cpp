/*
 * Settles which role a result screen suggests, then passes that one choice to the showcase, the
 * sort line and the buttons.
 */
#include "game/garage/SettleRoleShow.h"

#include "engine/core/GameObject.h"
#include "game/core/Data.h"
#include "game/garage/RoleCostData.h"
#include "game/garage/SettleBtnContrl.h"
#include "game/garage/ShowPlanes.h"
#include "game/garage/ShowTanks.h"
#include "game/garage/SortCompent.h"

void SettleRoleShow::Show(RoleType roleType, int& roleI, ShowTanks* tanks, ShowPlanes* planes, SortCompent* sort,
                          SettleBtnContrl* btns, bool success) {
    const bool plane = roleType == RoleType::T_Plane;
    if (Data* d = Data::self) {
        const Data::SavePlayer* rec = d->GetSavePlayer(roleType, roleI);
        const int maxLevel = RoleCostData::self ? RoleCostData::self->MaxLevel : 10;
        // The swap comes before any drawing so that all the parts show the same role. With a cap
        // of 10, level 10 is replaced, while level 0 stays and can be offered for unlocking.
        if (!rec || rec->level >= maxLevel) roleI = plane ? d->curFollowCI : d->curPlayerI;
    }
    if (planes) {
        // Both showcases are switched on each call, so the one for the other kind goes dark.
        planes->gameObject().SetActive(plane);
        if (plane) planes->showPlanes(roleI);
    }
    if (tanks) {
        tanks->gameObject().SetActive(!plane);
        if (!plane) tanks->showTanks(roleI);
    }
    if (sort) sort->showSort(roleType, roleI);
    if (btns) btns->showSettleBtn(roleType, roleI, success);
}
