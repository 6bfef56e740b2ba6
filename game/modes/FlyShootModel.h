#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

enum class FlyModelState { Fly_Null = 0, Fly_Start = 1, Fly_Idle = 2, Fly_Run = 3, Fly_End = 4 };

// The fly-shooting section of a chapter scene: its state switch, the sky area the plane is steered in, its cameras
// and the hand-over to the plane when the section starts and runs.
class FlyShootModel : public eng::Behaviour {
public:
    static FlyShootModel* self;
    FlyModelState curFlyModelState = FlyModelState::Fly_Null;

    // The plane's place in the area once it has flown in.
    eng::Ref<eng::Transform> targetPos;
    // Depth of the fly-in camera from the plane, and the area: y from cameraLimitY up by cameraYArea, z from
    // cameraLimitZ right by cameraZArea.
    float cameraDeepth = -30.f;
    float cameraLimitY = 0.f;
    float cameraYArea = 16.f;
    float cameraLimitZ = 0.f;
    float cameraZArea = 28.f;
    // The sky background has replaced the level's during the fly-in cut.
    bool beChangeBackGround = false;
    eng::Ref<eng::Camera> thisCamera;
    eng::Ref<eng::GameObject> BrackGroundCamera;
    eng::Ref<eng::GameObject> TeachCamera;
    // The plane's entry is over (the flying boss waits for it before its escape).
    bool BeInFlyShootModelOver = false;

    void Awake() override;
    void OnDestroy() override;

    // Start lifts the plane into the section; Run hands the plane to the player.
    void SetFlyModel(FlyModelState state);
    void SetChangeFlyBackGround();
};
