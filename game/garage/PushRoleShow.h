#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/core/RoleType.h"
#include "game/garage/pushBtnContrl.h"

class ShowPlanes;
class ShowTanks;
class SortCompent;

// The suggested vehicle of a goal panel: the highest vehicle not owned, else the highest below the maximum level,
// with its model, rank line and action buttons. Without the server's push switch it shows the chosen vehicle.
class PushRoleShow : public eng::Behaviour {
public:
    eng::Ref<ShowTanks> tankTF;
    eng::Ref<ShowPlanes> planeTF;
    eng::Ref<pushBtnContrl> pushBtnContrl_;
    eng::Ref<SortCompent> sortTF;
    RoleType roleType = RoleType::T_Tank;
    int roleI = 0;
    int showDetialsCalls = 0;

    void showDetials();
    void hideRoles();
    int getPuahRoleType(RoleType type) const;
    // The suggestion over the tanks or the planes, or -1 when every one is at the maximum level.
    static int getPushTank();
    static int getPushPlane();

    static void Register(eng::TypeBuilder<PushRoleShow>& t);
};
