#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

#include <vector>

enum class FlyModelState { Fly_Null = 0, Fly_Start = 1, Fly_Idle = 2, Fly_Run = 3, Fly_End = 4 };

// The fly-shooting section of a chapter scene: its state switch, the sky area the plane is steered in, its cameras
// and the hand-over to the plane when the section starts and runs.
class FlyShootModel : public eng::Behaviour {
public:
    static FlyShootModel* self;
    FlyModelState curFlyModelState = FlyModelState::Fly_Null;

    // The plane's place in the area once it has flown in; its x is the depth of the play plane.
    eng::Ref<eng::Transform> targetPos;
    // The wave sequencer's object, switched on when the shooting starts.
    eng::Ref<eng::GameObject> flyEnemyWave;
    eng::Ref<eng::GameObject> brackGround;
    // Clouds shown while the shooting runs.
    eng::Ref<eng::GameObject> flyCloud;
    // Scene pieces scaled to the screen's aspect at the start.
    std::vector<eng::Ref<eng::Transform>> adjustSceneTFs;
    // Depth of the section camera from the plane's place, and the area: y from cameraLimitY up by cameraYArea, z from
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
    // The plane's entry is over and the escape story has been asked for (the flying boss waits for it).
    bool BeInFlyShootModelOver = false;
    // Editor: a section without a flying boss to escape hands the plane over itself once the escape story (if any)
    // is over; otherwise it waits for the boss's escape.
    bool beShootWithoutBoss = false;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

    // Start lifts the plane into the section; Idle shows the fly HUD; Run hands the plane to the player.
    void SetFlyModel(FlyModelState state);
    void SetFlyStart();
    void SetFlyRun();
    // The section camera and background take over from the level's.
    void SetChangeFlyBackGround();
    // The play area from the section camera's view at the play plane's depth.
    void SetCameraArea();
    void UpdateBrackGround() {}

private:
    // What the boss's escape would do: the plane's fly-in effect, its ready clip and the fly HUD.
    void StartShootingWithoutBoss();
    bool waitStoryThenShoot_ = false;
};
