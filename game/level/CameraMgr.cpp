#include "game/level/CameraMgr.h"

#include "engine/core/GameObject.h"
#include "game/core/Biont.h"
#include "game/core/Tool.h"

using namespace eng;

CameraMgr* CameraMgr::self = nullptr;

void CameraMgr::Awake() {
    self = this;
    if (!myTF) myTF = &transform();
    Biont::inCameraView = [](const Vector3& pos) { return !self || self->IsInCameraView(pos); };
}

void CameraMgr::Start() {
    defaultDoorS_ = CurDoorSPos;
    defaultDoorE_ = CurDoorEPos;
    const auto c = getCornersPos();
    TheCameraZArea = c[1].z - c[0].z;
    TheCameraYArea = c[0].y - c[2].y;
    if (followTarget) followOffsetZ = myTF->position().z - followTarget->position().z;
}

void CameraMgr::OnDestroy() {
    if (self == this) {
        self = nullptr;
        Biont::inCameraView = nullptr;
    }
}

Camera* CameraMgr::Cam() {
    if (Camera* c = thisCamera.get()) return c;
    if (Camera* c = GetComponentInChildren<Camera>()) return c;
    return Camera::main();
}

std::array<Vector3, 4> CameraMgr::getCornersPos() {
    Camera* cam = Cam();
    if (!cam) return {};
    const std::array<Vector3, 4> out = Tool::GetCorners(cam, savedeepth);
    AreaLeftPos[1] = out[0].z;
    AreaLeftPos[0] = out[0].y;
    return out;
}

bool CameraMgr::IsInCameraView(const Vector3& pos) {
    const auto c = getCornersPos();
    return pos.z >= c[0].z - 5.f && pos.z <= c[1].z + 5.f;
}

void CameraMgr::shakeScreen(ShakeType shakeType) {
    const int k = static_cast<int>(shakeType);
    if (k < 0 || k > 2) return;
    ++shakeCount;
    lastShake = shakeType;
}

void CameraMgr::SetFollowTarget(Transform* target) {
    followTarget = target;
}

void CameraMgr::LateUpdate() {
    if (!isCanMove || !followTarget || !myTF) return;
    Vector3 p = myTF->position();
    p.z = followTarget->position().z + followOffsetZ;
    myTF->SetPosition(p);
}

void CameraMgr::SetDoor(bool isDefault, Vector3 doorSPos, Vector3 doorEPos) {
    CurDoorSPos = isDefault ? defaultDoorS_ : doorSPos;
    CurDoorEPos = isDefault ? defaultDoorE_ : doorEPos;
}

void CameraMgr::SetCameraMove(bool, float, float, float, float) {}
