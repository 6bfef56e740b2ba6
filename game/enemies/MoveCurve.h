#pragma once
#include "game/enemies/MovePathInformation.h"

// A turning flight. Only its set-up and its speed change stand; it moves nothing yet.
class MoveCurve : public MovePathInformation {
public:
    bool BeRotateOnPath = false;
    float startRotate = 0.f;
    float changeRotate = 0.f;
    float addRotate = 0.f;

    MoveCurve() = default;
    explicit MoveCurve(const MovePathInformation& from);
    MoveCurve(float movespeed, float moveaspeed, float startrotate, float changerotate, float addrotate);

    void SetInit(eng::Transform* parentTF);
    void Update() override;
};
