#pragma once
#include "game/level/PanelGameRelive.h"
#include "game/player/FollowC.h"
#include "tests/game/player/LevelFixture.h"
#include "tests/support/AnalyticsRecorder.h"

#include <string>

// The test level in play with the revive panel shipped, the death tutorial already done (a returning player) and
// a wallet of coins; a companion plane can be added.
class ReviveFixture : public LevelFixture {
protected:
    static constexpr int kCoins = 5000;
    // The full-repair price of the shipped table.
    static constexpr int kPrice = 1500;

    void SetUp() override;

    // The tank takes a deadly hit; returns once its death has opened the panel.
    void KillTank();
    // A companion plane of saved index 0, alive with full HP.
    FollowC* AddPlane();
    // The plane goes down and, as its death does, asks for the panel.
    void KillPlane(FollowC* plane);
    // The path of an object of the revive panel for the UI driver, e.g. Panel("Frame/BtnRepair").
    std::string Panel(const std::string& child) const;
    // Taps an object of the panel the way a finger would.
    void Tap(const std::string& child);
    bool Shown(const std::string& child) const;

    PanelGameRelive* panel() const { return PanelGameRelive::self; }

    AnalyticsRecorder analytics;
    int pausesBefore = 0;
};
