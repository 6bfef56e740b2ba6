#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/core/RoleType.h"
#include "game/garage/pushBtnContrl.h"

// The suggested-vehicle display of the goal panels. So far it keeps its kind and counts its redraws.
class PushRoleShow : public eng::Behaviour {
public:
    RoleType roleType = RoleType::T_Tank;
    eng::Ref<pushBtnContrl> pushBtnContrl_;
    int showDetialsCalls = 0;

    void showDetials() { ++showDetialsCalls; }

    static void Register(eng::TypeBuilder<PushRoleShow>& t);
};
