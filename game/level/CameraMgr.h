#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"

#include <array>

// Which of the three shake cameras a hit or a landing shakes.
enum class ShakeType { shakeType1 = 0, shakeType2 = 1, shakeType3 = 2 };

// The camera of a level: follows the tank side-on with damping, holds still at the current room's door bounds,
// plays scripted moves, switches the shake and skill-camera objects on, and publishes the view's size, its
// bottom-left and its motion of the last frame for everything else in the level.
//
// Axes: the level runs along world z, y is up, and the camera stands off at an x distance (the depth) from its
// target looking across the level, with its right axis towards larger z.
class CameraMgr : public eng::Behaviour {
public:
    static CameraMgr* self;

    eng::Ref<eng::Camera> thisCamera;
    eng::Ref<eng::Transform> myTF;
    // The level's start and end markers: the default door bounds.
    eng::Ref<eng::Transform> doorS;
    eng::Ref<eng::Transform> doorE;
    // Child objects that play a shake when switched on and hide themselves when it is over.
    eng::Ref<eng::Transform> ShakeScreenCamera;
    eng::Ref<eng::Transform> ShakeScreenCamera2;
    eng::Ref<eng::Transform> ShakeScreenCamera3;
    // Shown during skill sequences.
    eng::Ref<eng::Transform> SkillCamera;
    // Current start and end bounds; only z is used. The tank keeps itself between them.
    eng::Vector3 CurDoorSPos{0.f, 0.f, -1000.f};
    eng::Vector3 CurDoorEPos{0.f, 0.f, 1000.f};
    eng::Ref<eng::Transform> lookTarget;
    eng::Vector3 lastPositonV3;
    // Camera displacement over the last frame; zero while locked at a door.
    eng::Vector3 curMoveV3;
    // Width along z and height along y of the view at the follow depth.
    float TheCameraZArea = 0.f;
    float TheCameraYArea = 0.f;
    // [0] the view's bottom y, [1] its left-edge z; written by every corner computation.
    std::array<float, 2> AreaLeftPos{0.f, 0.f};
    // Default height (y), width (z) and depth (x) offsets from the target.
    float Oriheigh = 2.5f;
    float Oriwide = 0.f;
    float Orideepth = 20.f;
    // Current offsets. tempWide is the z offset the follow uses; it differs from savewide only while locked.
    float savedeepth = 20.f;
    float saveHeigh = 2.5f;
    float savewide = 0.f;
    float tempWide = 0.f;
    float cameraDampSpeed = 10.f;
    bool isCanMove = true;
    bool isFindTarget = false;
    bool isLockScene = false;
    bool beFlyModelCamera = false;
    eng::Vector3 lastPos;
    // Shake requests honoured, for whoever wants to know a shake was asked for.
    int shakeCount = 0;
    ShakeType lastShake = ShakeType::shakeType1;

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

    // Top left, top right, bottom left, bottom right of the view at `distance` along the camera's forward axis.
    std::array<eng::Vector3, 4> GetCorners(float distance);
    std::array<eng::Vector3, 4> getCornersPos();
    // pos.z within the view's z span widened by 5 on each side; x and y are ignored.
    bool IsInCameraView(const eng::Vector3& pos);
    // pos.y within the view's height; x and z are ignored.
    bool IsInCameraView2(const eng::Vector3& pos);
    void SetFollowTarget(eng::Transform* targetTF);
    void SetMoveToLookTarget();
    // With isDefault the bounds are the door markers (the end open in the endless mode), else the given points.
    void SetDoor(bool isDefault, const eng::Vector3& doorSPos, const eng::Vector3& doorEPos);
    // Moves to new offsets over tm seconds, the follow paused meanwhile; isDeafult takes the default offsets.
    void SetCameraMove(bool isDeafult, float deepth, float heigh, float Twide, float tm);
    void shakeScreen(ShakeType shakeType);
    void SetSkillCamera(bool isShow);
    // Puts TF at the z where the follow holds its target.
    void SetPlayerPos(eng::Transform* TF);
    // True when the target's z lies in this camera's band (as Tool::CheckIsOutOfCamera measures it) widened by
    // distance.
    bool CheckIsOutOfCamera(const eng::Transform* target, float distance);
    // The fly-shoot mode follows the plane with every per-frame step stopped; pos is not used.
    void SetFlyShootModelCamera(const eng::Vector3& pos, bool flyModel);

private:
    eng::Camera* Cam();
    eng::Vector3 Position() const;
    void ComputeAreas();
    eng::Vector3 FollowGoal() const;
    bool moveTweenPending_ = false;
};
