#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"

#include <array>

// Which of the three shake cameras a hit or a landing shakes.
enum class ShakeType { shakeType1 = 0, shakeType2 = 1, shakeType3 = 2 };

// The level camera. Only what the player's side reads is here so far: the view's corners and span, the
// movement limits, the follow target and the shake request.
class CameraMgr : public eng::Behaviour {
public:
    static CameraMgr* self;

    eng::Ref<eng::Camera> thisCamera;
    eng::Ref<eng::Transform> myTF;
    // Depth of the view plane along the camera's forward axis.
    float savedeepth = 20.f;
    float TheCameraZArea = 0.f;
    float TheCameraYArea = 0.f;
    // Entry 1: z of the view's left edge; entry 0: a corner's y. Recorded whenever the corners are computed.
    std::array<float, 2> AreaLeftPos{0.f, 0.f};
    // Left and right movement limits.
    eng::Vector3 CurDoorSPos{0.f, 0.f, -1000.f};
    eng::Vector3 CurDoorEPos{0.f, 0.f, 1000.f};
    bool isCanMove = true;
    // Default depth (x) and height (y) offsets of the camera from its target.
    float Orideepth = 20.f;
    float Oriheigh = 3.f;
    eng::Ref<eng::Transform> followTarget;
    // Offset of the rig from its target along z while it follows.
    float followOffsetZ = 0.f;
    int shakeCount = 0;
    ShakeType lastShake = ShakeType::shakeType1;

    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

    // Upper left, upper right, lower left, lower right of the view at depth savedeepth.
    std::array<eng::Vector3, 4> getCornersPos();
    // True when pos.z lies within the view's horizontal band widened by 5 on each side.
    bool IsInCameraView(const eng::Vector3& pos);
    void shakeScreen(ShakeType shakeType);
    void SetFollowTarget(eng::Transform* target);
    // The movement limits: the level's own with isDefault, else the two given positions.
    void SetDoor(bool isDefault, eng::Vector3 doorSPos, eng::Vector3 doorEPos);
    // A scripted move to new offsets; with isDeafult back to the default ones.
    void SetCameraMove(bool isDeafult, float deepth, float heigh, float Twide, float tm);

private:
    eng::Camera* Cam();
    eng::Vector3 defaultDoorS_{0.f, 0.f, -1000.f};
    eng::Vector3 defaultDoorE_{0.f, 0.f, 1000.f};
};
