#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

// The endless start button's entry into the run: loads the scene "EndLessMode", places the chosen tank and plane
// at its start point and opens the HUD.
class BtnEndless : public eng::Behaviour {
public:
    static constexpr const char* sceneName = "EndLessMode";

    void btnWujin();

private:
    eng::Routine goIntoLevel();
    eng::Routine loadScene();
};
