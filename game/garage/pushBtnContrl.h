#pragma once
#include "engine/core/Behaviour.h"

// The action buttons of a suggested vehicle. So far its actions are counted.
class pushBtnContrl : public eng::Behaviour {
public:
    int unLockCalls = 0;
    int upLvCalls = 0;
    int repairCalls = 0;

    void BtnUnLock() { ++unLockCalls; }
    void BtnUpLv() { ++upLvCalls; }
    void BtnRepair() { ++repairCalls; }
};
