#pragma once
#include "engine/core/Behaviour.h"

enum class FlyModelState { Fly_Null = 0, Fly_Start = 1, Fly_Idle = 2, Fly_Run = 3, Fly_End = 4 };

// The fly-shooting section of a chapter scene. Only its state switch is here so far.
class FlyShootModel : public eng::Behaviour {
public:
    static FlyShootModel* self;
    FlyModelState curFlyModelState = FlyModelState::Fly_Null;

    void Awake() override;
    void OnDestroy() override;

    void SetFlyModel(FlyModelState state) { curFlyModelState = state; }
};
