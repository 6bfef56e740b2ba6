#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

enum class FlyModelState { Fly_Null = 0, Fly_Start = 1, Fly_Idle = 2, Fly_Run = 3, Fly_End = 4 };

// The fly-shooting section of a chapter scene. Only its state switch and what the flying boss reads of it
// (the play area, its cameras and whether the plane's entry is over) are here so far.
class FlyShootModel : public eng::Behaviour {
public:
    static FlyShootModel* self;
    FlyModelState curFlyModelState = FlyModelState::Fly_Null;

    // Where the plane settles; its x is the depth of the play plane.
    eng::Ref<eng::Transform> targetPos;
    eng::Ref<eng::Camera> thisCamera;
    eng::Ref<eng::GameObject> BrackGroundCamera;
    eng::Ref<eng::GameObject> TeachCamera;
    // Bottom y, left z, height and width of the play area.
    float cameraLimitY = 0.f;
    float cameraLimitZ = 0.f;
    float cameraYArea = 0.f;
    float cameraZArea = 0.f;
    // The plane's entry is over (the flying boss waits for it before its escape).
    bool BeInFlyShootModelOver = false;

    void Awake() override;
    void OnDestroy() override;

    void SetFlyModel(FlyModelState state) { curFlyModelState = state; }
};
