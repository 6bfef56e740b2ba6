#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/garage/Role.h"
#include "game/shop/CostDatas.h"

#include <vector>

class ShowCostBtn;

// The button of a result screen's suggested role: unlock with its price when not owned, level up below the
// maximum level, repair at it.
class SettleBtnContrl : public eng::Behaviour {
public:
    eng::Ref<eng::GameObject> btnUnLockTF;
    eng::Ref<eng::GameObject> btnUpLvTF;
    eng::Ref<eng::GameObject> btnRepairTF;
    eng::Ref<ShowCostBtn> costUnLock;
    eng::Ref<ShowCostBtn> costUnLock_KS;
    RoleType roleType = RoleType::T_Tank;
    int roleI = 0;
    bool success = false;

    // What the buttons were asked, for the screens' traces.
    int updateBtnCalls = 0;
    std::vector<Role> showSettleBtnCalls;
    int unLockCalls = 0;
    int updateLvCalls = 0;
    int repairCalls = 0;

    void showSettleBtn(RoleType roleType, int roleI, bool success);
    // Redraws for the kept role.
    void updateBtn();
    void hideBtn();
    void BtnUnLock();
    void BtnUpdateLv();
    void BtnRepair();

    // A role's buy price on a price widget: money in whole yuan of its pay point's catalogue price.
    static void ShowBuyCost(ShowCostBtn* widget, const CostDatas& cost);

    static void Register(eng::TypeBuilder<SettleBtnContrl>& t);

private:
    void Draw();
    void Bought();
};
