#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

#include <string>

// On a level scene that can be started on its own (tankgame --scene): when the game's managers are not up yet,
// it boots the game first (the boot scene, its loader and the world pool's scene) and then enters its level again
// the way the game does. When the managers are up it does nothing.
class TestLevelBoot : public eng::Behaviour {
public:
    std::string levelScene = "TestLevel";

    void Awake() override;

private:
    eng::Routine BootThenEnter();
    bool booting_ = false;
};
