#include "game/level/UICamera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/tween/Tweens.h"
#include "game/core/Tool.h"
#include "game/player/Player.h"

#include <algorithm>

using namespace eng;

UICamera* UICamera::self = nullptr;

void UICamera::Register(TypeBuilder<UICamera>& t) {
    t.field("thisCamera", &UICamera::thisCamera)
        .field("doorS", &UICamera::doorS)
        .field("doorE", &UICamera::doorE)
        .field("ShakeScreenCamera", &UICamera::ShakeScreenCamera)
        .field("SkillCamera", &UICamera::SkillCamera)
        .field("lookTarget", &UICamera::lookTarget)
        .field("Oriheigh", &UICamera::Oriheigh)
        .field("Oriwide", &UICamera::Oriwide)
        .field("Orideepth", &UICamera::Orideepth)
        .field("cameraDampSpeed", &UICamera::cameraDampSpeed);
}

void UICamera::Awake() {
    self = this;
    myTF = &transform();
    if (!thisCamera) thisCamera = gameObject().GetComponent<Camera>();
    isCanMove = true;
}

void UICamera::Start() {
    savedeepth = Orideepth;
    savewide = tempWide = Oriwide;
    saveHeigh = Oriheigh;
    lastPositonV3 = Position();
    ComputeAreas();
}

void UICamera::OnDestroy() {
    if (self == this) self = nullptr;
}

Camera* UICamera::Cam() {
    if (Camera* c = thisCamera.get()) return c;
    return gameObject().GetComponentInChildren<Camera>();
}

Vector3 UICamera::Position() const {
    const Transform* t = myTF.get();
    return t ? t->position() : transform().position();
}

std::array<Vector3, 4> UICamera::GetCorners(float distance) {
    const std::array<Vector3, 4> c = Tool::GetCorners(Cam(), distance);
    AreaLeftPos[0] = c[2].y;
    AreaLeftPos[1] = c[0].z;
    return c;
}

std::array<Vector3, 4> UICamera::getCornersPos() {
    return GetCorners(savedeepth);
}

void UICamera::ComputeAreas() {
    const auto c = getCornersPos();
    TheCameraZArea = c[1].z - c[0].z;
    TheCameraYArea = c[0].y - c[2].y;
}

bool UICamera::IsInCameraView(const Vector3& pos) {
    const auto c = getCornersPos();
    return pos.z >= c[0].z && pos.z <= c[1].z;
}

bool UICamera::IsInCameraView2(const Vector3& pos) {
    const auto c = getCornersPos();
    return pos.y >= c[2].y && pos.y <= c[0].y;
}

void UICamera::SetDoor(bool isDefault, const Vector3& doorSPos, const Vector3& doorEPos) {
    if (isDefault) {
        Transform* s = doorS.get();
        Transform* e = doorE.get();
        if (s && e) {
            CurDoorSPos = s->position();
            CurDoorEPos = e->position();
        } else {
            Log::Error("UICamera on \"", gameObject().name(), "\": ", !s ? "doorS" : "doorE",
                       " is not set; the door bounds are left as they are");
        }
    } else {
        CurDoorSPos = doorSPos;
        CurDoorEPos = doorEPos;
    }
    isLockScene = false;
    tempWide = savewide;
}

Vector3 UICamera::FollowGoal() const {
    const Transform* t = lookTarget.get();
    return t ? t->position() + Vector3(savedeepth, saveHeigh, tempWide) : Position();
}

void UICamera::SetMoveToLookTarget() {
    if (!lookTarget || !myTF) return;
    myTF->SetPosition(FollowGoal());
}

void UICamera::SetCameraMove(bool isDeafult, float deepth, float heigh, float Twide, float tm) {
    isCanMove = false;
    float width = Twide;
    if (isDeafult) {
        savedeepth = Orideepth;
        saveHeigh = Oriheigh;
        width = Oriwide;
    } else {
        savedeepth = deepth;
        saveHeigh = heigh;
    }
    savewide = tempWide = width;
    Transform* tf = myTF.get();
    if (!tf) return;
    Tweens::Kill(tf);
    Ref<UICamera> me(this);
    Tweens::Move(*tf, FollowGoal(), std::max(tm, 0.f)).OnComplete([me] {
        if (UICamera* m = me.get()) {
            m->ComputeAreas();
            m->isCanMove = true;
        }
    });
}

void UICamera::SetPlayerPos(Transform* TF) {
    if (!TF) return;
    Tool::SetPositionZ(TF, Position().z - savewide);
}

void UICamera::SetSkillCamera(bool isShow) {
    if (Transform* t = SkillCamera.get()) t->gameObject().SetActive(isShow);
}

void UICamera::shakeScreen() {
    if (Transform* t = ShakeScreenCamera.get()) {
        t->gameObject().SetActive(true);
        return;
    }
    Log::Error("UICamera on \"", gameObject().name(), "\": ShakeScreenCamera is not set; no shake");
}

void UICamera::Update() {
    const Vector3 p = Position();
    curMoveV3 = isLockScene ? Vector3::zero() : p - lastPositonV3;
    lastPositonV3 = p;
}

void UICamera::LateUpdate() {
    Transform* tf = myTF.get();
    if (!tf) return;
    if (!isFindTarget) {
        if (!lookTarget && Player::self) lookTarget = &Player::self->transform();
        if (!lookTarget) return;
        isFindTarget = true;
        SetMoveToLookTarget();
        ComputeAreas();
    }
    Transform* target = lookTarget.get();
    if (!target || !isCanMove) return;

    const float tz = target->position().z;
    if (tz > CurDoorSPos.z && tz < CurDoorEPos.z) {
        const auto c = getCornersPos();
        const float camZ = tf->position().z;
        const float tankZ = Player::self ? Player::self->transform().position().z : tz;
        if (CurDoorSPos.z - c[0].z >= 0.f) {
            tempWide = camZ - tankZ;
            isLockScene = true;
            if (camZ - tz <= savewide) {
                tempWide = savewide;
                isLockScene = false;
            }
        }
        if (CurDoorEPos.z - c[1].z <= 1.f) {
            tempWide = camZ - tankZ;
            isLockScene = true;
            if (camZ - tz >= savewide) {
                tempWide = savewide;
                isLockScene = false;
            }
        }
    }
    if (isLockScene) return;
    const float k = std::clamp(cameraDampSpeed * Tool::deltaTime, 0.f, 1.f);
    tf->SetPosition(Vector3::Lerp(tf->position(), FollowGoal(), k));
}
