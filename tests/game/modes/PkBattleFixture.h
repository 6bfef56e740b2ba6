#pragma once
#include "game/core/Data.h"
#include "game/modes/BattleMode.h"
#include "game/modes/BattleModeManager.h"
#include "game/modes/PanelBattlePlay.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <string>

// The shipped game booted past its title screen with a rival chosen, ready to load the PK scene the way the
// matching panel does. Tune() sets duel numbers the cases can reason about; without it the shipped ones hold.
class PkBattleFixture : public ::testing::Test {
protected:
    PkBattleFixture();
    ~PkBattleFixture() override;

    // Boots to the title screen, hides the menus, binds the pools and owns tank `role` at `level`.
    void Boot(int role = 0, int level = 1);
    // The rival the matching panel would have drawn.
    void SetRival(int roleI, int level, const std::string& name = "RivalName");
    // Round numbers: 30 s limit, short waits, one auto hit a second, the tutorial already seen.
    void Tune();
    // Loads the scene "BattleMode" through the chapter manager with the PK mode set; returns once the HUD stands.
    void EnterBattle();
    // Runs until the match has reached `state` (false when it does not within `seconds`).
    bool RunUntilState(BattleMode::BattleModeEnum state, float seconds = 20.f);
    // Holds both fighters' HP where the case puts it: their auto attacks and specials do nothing.
    void StopAutoAttacks();

    BattleMode* battle() const { return BattleMode::mInstance; }
    BattleObject* me() const { return battle() ? battle()->battlePlayer.get() : nullptr; }
    BattleObject* rival() const { return battle() ? battle()->battleRival.get() : nullptr; }
    PanelBattlePlay* hud() const;
    BattleModeManager* mgr() const { return BattleModeManager::mInstance; }

    TestWorld w;
    Data* data = nullptr;
};
