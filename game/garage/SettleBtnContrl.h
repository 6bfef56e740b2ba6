#pragma once
#include "engine/core/Behaviour.h"
#include "game/garage/Role.h"

#include <vector>

// The role buttons of a result screen. Redraw requests and actions are counted until the buttons themselves are
// in.
class SettleBtnContrl : public eng::Behaviour {
public:
    int updateBtnCalls = 0;
    std::vector<Role> showSettleBtnCalls;
    int unLockCalls = 0;
    int updateLvCalls = 0;
    int repairCalls = 0;

    void updateBtn() { ++updateBtnCalls; }
    void showSettleBtn(RoleType roleType, int roleI, bool success) {
        (void)success;
        showSettleBtnCalls.push_back({roleType, roleI});
    }
    void BtnUnLock() { ++unLockCalls; }
    void BtnUpdateLv() { ++updateLvCalls; }
    void BtnRepair() { ++repairCalls; }
};
