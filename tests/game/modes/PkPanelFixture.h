#pragma once
#include "game/modes/BattleModeManager.h"
#include "game/modes/PanelBattlePKGoal.h"
#include "tests/game/level/GoalPanelFixture.h"

#include <string>
#include <vector>

// The shipped game booted to its title screen with the chapter hub, the network on and the current tank 0 at
// level 1 with full durability; the shipped PK manager has started its day.
class PkPanelFixture : public GoalPanelFixture {
protected:
    PkPanelFixture();

    void BootPk();
    // Opens the PK entry screen and runs its intro until it takes clicks.
    PanelBattlePKGoal* OpenEntry();
    // Sets the current tank's durability; the one-time full repair of the first PK counts as given.
    void SetTank(int hp, int maxHp, bool firstRepairGiven = true);
    std::vector<std::string> Toasts();

    BattleModeManager* mgr = nullptr;
};
