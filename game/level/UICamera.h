#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"

#include <array>

// The garage scene's follow camera, built like the level camera: it follows the tank with damping, holds at
// door bounds when it is given some, plays scripted moves, and answers for its view corners (the role carousel
// takes its off-screen points from them). It has one shake object, no fly mode and no freeze at a win.
class UICamera : public eng::Behaviour {
public:
    static UICamera* self;

    eng::Ref<eng::Camera> thisCamera;
    eng::Ref<eng::Transform> myTF;
    eng::Ref<eng::Transform> doorS;
    eng::Ref<eng::Transform> doorE;
    eng::Ref<eng::Transform> ShakeScreenCamera;
    eng::Ref<eng::Transform> SkillCamera;
    // No bounds until SetDoor: both at the origin, so no target lies between them and the view never holds.
    eng::Vector3 CurDoorSPos;
    eng::Vector3 CurDoorEPos;
    eng::Ref<eng::Transform> lookTarget;
    eng::Vector3 lastPositonV3;
    eng::Vector3 curMoveV3;
    float TheCameraZArea = 0.f;
    float TheCameraYArea = 0.f;
    std::array<float, 2> AreaLeftPos{0.f, 0.f};
    float Oriheigh = 2.5f;
    float Oriwide = 0.f;
    float Orideepth = 20.f;
    float savedeepth = 20.f;
    float savewide = 0.f;
    float saveHeigh = 2.5f;
    float tempWide = 0.f;
    float cameraDampSpeed = 10.f;
    bool isCanMove = true;
    bool isFindTarget = false;
    bool isLockScene = false;

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

    // The four world corners of the view at `distance` along the camera's forward axis: 0 top-left,
    // 1 top-right, 2 bottom-left, 3 bottom-right; all zero without a camera.
    std::array<eng::Vector3, 4> GetCorners(float distance);
    std::array<eng::Vector3, 4> getCornersPos();
    // pos.z within the view's z span, with no margin.
    bool IsInCameraView(const eng::Vector3& pos);
    // pos.y within the view's height.
    bool IsInCameraView2(const eng::Vector3& pos);
    // With isDefault the bounds are the door markers as they are.
    void SetDoor(bool isDefault, const eng::Vector3& doorSPos, const eng::Vector3& doorEPos);
    // Moves to new offsets over tm seconds, the follow paused meanwhile; the tank's control is left alone.
    void SetCameraMove(bool isDeafult, float deepth, float heigh, float Twide, float tm);
    void SetMoveToLookTarget();
    void SetPlayerPos(eng::Transform* TF);
    void SetSkillCamera(bool isShow);
    void shakeScreen();

    static void Register(eng::TypeBuilder<UICamera>& t);

private:
    eng::Camera* Cam();
    eng::Vector3 Position() const;
    eng::Vector3 FollowGoal() const;
    void ComputeAreas();
};
