#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/core/RoleType.h"

class GoalPush;
class ShowCostBtn;

// The action buttons of a goal panel's suggested vehicle: unlock with its price when not owned, level up when
// owned below the maximum level, repair at it. Exactly one shows.
class pushBtnContrl : public eng::Behaviour {
public:
    eng::Ref<GoalPush> goalPush;
    eng::Ref<eng::GameObject> btnUnLockTF;
    eng::Ref<eng::GameObject> btnUpLvTF;
    eng::Ref<eng::GameObject> btnRepairTF;
    eng::Ref<ShowCostBtn> costUnLock;
    eng::Ref<ShowCostBtn> costUnLock_KS;
    RoleType roleType = RoleType::T_Tank;
    int roleI = 0;

    // How often each action ran, for the panels' traces.
    int unLockCalls = 0;
    int upLvCalls = 0;
    int repairCalls = 0;

    // roleI -1 means the chosen vehicle of that type.
    void showDetials(RoleType roleType, int roleI);
    void hideBtn();
    void BtnUnLock();
    void BtnUpLv();
    void BtnRepair();
    // After an unlock: the new vehicle becomes the chosen one when its index is higher, and the widget moves on.
    void BuyRoleBack();

    static void Register(eng::TypeBuilder<pushBtnContrl>& t);
};
