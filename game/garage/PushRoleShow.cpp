/*
 * Picks a tank or plane to promote and shows its model, buttons and rank line. showDetials hides
 * both models, asks for a suggestion, falls back on the current vehicle when there is none or the
 * push switch is off, and hands the one index to each display. The suggestions only read Data's
 * saved vehicle lists.
 */
#include "game/garage/PushRoleShow.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "game/core/Data.h"
#include "game/garage/RoleCostData.h"
#include "game/garage/ShowPlanes.h"
#include "game/garage/ShowTanks.h"
#include "game/garage/SortCompent.h"
#include "game/services/TarvicManager.h"

#include <vector>

namespace {

// From the highest index down: the first not owned, else the first below the maximum level, else -1.
int Suggest(const std::vector<Data::SavePlayer>& roles) {
    // Two passes make a missing vehicle win over an upgrade at any index. With a maximum of 10,
    // levels 10, 0, 3, 10 give index 1, while 10, 4, 7, 10 give index 2.
    for (int i = static_cast<int>(roles.size()) - 1; i >= 0; --i)
        if (roles[i].level < 1) return i;
    // Without the table, 10 is taken as the maximum level.
    const int maxLevel = RoleCostData::self ? RoleCostData::self->MaxLevel : 10;
    for (int i = static_cast<int>(roles.size()) - 1; i >= 0; --i)
        if (roles[i].level < maxLevel) return i;
    return -1;
}

} // namespace

int PushRoleShow::getPushTank() {
    return Data::self ? Suggest(Data::self->_savePlayers) : -1;
}

int PushRoleShow::getPushPlane() {
    return Data::self ? Suggest(Data::self->_saveFollowC) : -1;
}

int PushRoleShow::getPuahRoleType(RoleType type) const {
    if (type == RoleType::T_Plane) return getPushPlane();
    if (type == RoleType::T_Tank) return getPushTank();
    // Any other type has no suggestion, and showDetials then uses the current vehicle.
    return -1;
}

void PushRoleShow::hideRoles() {
    if (ShowTanks* t = tankTF.get()) t->gameObject().SetActive(false);
    if (ShowPlanes* p = planeTF.get()) p->gameObject().SetActive(false);
}

void PushRoleShow::showDetials() {
    ++showDetialsCalls;
    // Both go first, since only the model of the present type is switched on again below.
    hideRoles();
    const Data* d = Data::self;
    roleI = getPuahRoleType(roleType);
    const bool push = TarvicManager::self && TarvicManager::self->bePopRole;
    // Replaces -1 before the index reaches the models and buttons. Without Data index 0 is shown.
    if (roleI == -1 || !push) roleI = !d ? 0 : roleType == RoleType::T_Plane ? d->curFollowCI : d->curPlayerI;
    if (roleType == RoleType::T_Plane) {
        if (ShowPlanes* p = planeTF.get()) {
            p->gameObject().SetActive(true);
            p->showPlanes(roleI);
        }
    } else if (ShowTanks* t = tankTF.get()) {
        t->gameObject().SetActive(true);
        t->showTanks(roleI);
    }
    if (pushBtnContrl* b = pushBtnContrl_.get()) b->showDetials(roleType, roleI);
    if (SortCompent* s = sortTF.get()) s->showSort(roleType, roleI);
}

void PushRoleShow::Register(eng::TypeBuilder<PushRoleShow>& t) {
    t.field("tankTF", &PushRoleShow::tankTF)
        .field("planeTF", &PushRoleShow::planeTF)
        .field("pushBtnContrl_", &PushRoleShow::pushBtnContrl_)
        .field("sortTF", &PushRoleShow::sortTF)
        .field("roleType", &PushRoleShow::roleType);
}
