#pragma once
#include "game/enemies/Enemy.h"
#include "game/player/FollowC.h"
#include "tests/game/player/LevelFixture.h"

#include <string>

// The test level entered with a chosen companion plane; helpers to place targets for it, read its animator and
// run its entry glide.
class PlaneFixture : public LevelFixture {
protected:
    // Enters the test level with plane `planeI` (the tank is tank 0) and lets play start.
    void EnterWithPlane(int planeI, bool withTargets = false);
    // The level's own targets hidden and off the live lists.
    void HideLevelTargets();
    FollowC* plane() const { return FollowC::self; }
    // A ground target on the live list, or a sky target on the sky list, at z and aim height y.
    Enemy* AddGround(const std::string& name, float z, int hp = 5000);
    Enemy* AddSky(const std::string& name, float z, float y, int hp = 5000);
    bool Bool(const char* param) const;
    int StateCode() const;
    // Runs until the plane's animator plays `clip` to its end and the plane's poll has reacted.
    bool RunClip(const char* clip, int maxFrames = 600);
    // The plane's volleys fired so far.
    int Volleys() const;
    int MissilesLaunched() const;
    // Shown copies of a pooled template.
    int ActiveCopies(const std::string& tpl) const;
};
