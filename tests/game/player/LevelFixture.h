#pragma once
#include "engine/core/GameObject.h"
#include "engine/math/Vector2.h"
#include "game/core/Data.h"
#include "game/player/Player.h"
#include "game/ui/GamePanel.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

// The shipped game booted to its title screen, the world pool's scene loaded, and the test level entered with
// the chosen tank: the tank placed at the start point and the HUD open.
class LevelFixture : public ::testing::Test {
protected:
    LevelFixture();

    // Boots and enters a level scene (the test level by default); the tank is `role`, the chapter index `chapter`.
    // The shipped game booted past its title screen with the world pool's scene loaded and tank `role` current.
    void BootToThePool(int role = 0);
    void Enter(int role = 0, int chapter = 5, const std::string& scene = "TestLevel");
    // Runs the drive-in and the opening line until play has started.
    void StartPlay();
    // Enter and StartPlay with the level's own targets hidden and off the live list, for cases that place their own;
    // the companion plane is held back (HoldPlane) so it fights none of them.
    void StartPlayWithoutTargets(int role = 0);
    // The path of a HUD object for the UI driver, e.g. Hud("NomalPanel/AttackBtn").
    std::string Hud(const std::string& child) const;
    // The screen point at the centre of a HUD object.
    eng::Vector2 HudPoint(const std::string& child) const;
    // A target actor on the enemy layer with a box collider and an aim point, at z; it joins the live ground list.
    Enemy* AddTarget(const std::string& name, float z, int hp);

    // Puts a bare enemy on the live ground list unless its own set-up already did.
    void ListOnce(Enemy* e);

    Player* tank() const { return Player::self; }
    // Takes the level's companion plane away, for cases about a tank alone or that place their own plane.
    void RemoveLevelPlane();
    // Once the companion plane has flown in, holds it where it is with its own logic stopped, as a boss's
    // entrance does.
    void HoldPlane();
    GamePanel* hud() const { return GamePanel::self; }

    TestWorld w;
    Data* data = nullptr;
    // Runs in Enter once the game state is up, right before the level scene loads (to set saved records).
    std::function<void()> beforeLevel;
};
