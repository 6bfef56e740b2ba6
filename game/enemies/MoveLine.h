#pragma once
#include "engine/math/Vector3.h"
#include "game/enemies/MovePathInformation.h"

// Straight flight at an angle (startRotate.x degrees above the level axis), optionally turned to face it.
class MoveLine : public MovePathInformation {
public:
    bool BeRotateOnPath = false;
    eng::Vector3 startRotate;
    float moveSpeedY = 0.f;
    float moveSpeedZ = 0.f;

    MoveLine() = default;
    explicit MoveLine(const MovePathInformation& from);
    MoveLine(float movespeed, float moveaspeed, float startrotate);

    void SetInit(eng::Transform* parentTF);
    void Update() override;

private:
    void SplitSpeed();
};
