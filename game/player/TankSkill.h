#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

// On a tank skill object: the tank has no control while the object lives, and the floating HP bars hide for a
// while after it shows.
class TankSkill : public eng::Behaviour {
public:
    float SkillContinueTm = 2.f;
    float CameraHideTm = 1.f;

    void OnEnable() override;
    void OnDisable() override;

private:
    eng::Routine HideSelfAfter(float seconds);
    eng::Routine ShowHpBarsAfter(float seconds);
    bool hidBars_ = false;
};
