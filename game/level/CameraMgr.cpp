/*
 * Keeps the level camera at its target's position plus a depth, height and z offset. Start fills
 * the working offsets from the defaults and takes the door bounds, and LateUpdate then eases the
 * camera towards FollowGoal unless a door lock, a scripted move, a won game or the fly mode holds
 * it. The view tests and the door lock share corners measured at savedeepth, so changing that
 * value changes them all. Update runs before the follow, so the motion it publishes includes the
 * step LateUpdate made a frame earlier.
 */
#include "game/level/CameraMgr.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "game/core/Biont.h"
#include "game/core/Data.h"
#include "game/core/Tool.h"
#include "game/player/FollowC.h"
#include "game/player/Player.h"

#include <algorithm>
#include <cmath>
#include <limits>

using namespace eng;

// Set in Awake and cleared in OnDestroy, so it can be null and callers have to test it.
CameraMgr* CameraMgr::self = nullptr;

namespace {

// A scripted move takes the tank's control away, except during its entry show, which owns the control itself.
bool TankInEntryShow(const Player* p) {
    return p && p->curStateType == Player::StateEnum::ShowTankCome;
}

} // namespace

void CameraMgr::Awake() {
    self = this;
    myTF = &transform();
    if (!thisCamera) thisCamera = GetComponent<Camera>();
    isCanMove = true;
    // Looks self up on each call instead of capturing this, so a replaced camera is picked up, and
    // with no camera every position counts as in view.
    Biont::inCameraView = [](const Vector3& pos) { return !self || self->IsInCameraView(pos); };
}

void CameraMgr::Start() {
    // Overwrites whatever savedeepth held before, so a lasting change of the starting depth
    // belongs in Orideepth.
    savedeepth = Orideepth;
    savewide = tempWide = Oriwide;
    saveHeigh = Oriheigh;
    // Without this seed the first difference taken in Update would be measured from the origin and
    // reach the scrollers as a jump.
    lastPositonV3 = Position();
    SetDoor(true, Vector3::zero(), Vector3::zero());
    // The spans depend only on the depth and the lens, so they are right before the first target too.
    ComputeAreas();
}

void CameraMgr::OnDestroy() {
    // A newer camera may already have taken self over; the old one must then leave both the
    // pointer and the view hook alone.
    if (self == this) {
        self = nullptr;
        Biont::inCameraView = nullptr;
    }
}

// Tries the assigned camera, then one on a child, then the main camera. The result can still be
// null.
Camera* CameraMgr::Cam() {
    if (Camera* c = thisCamera.get()) return c;
    if (Camera* c = GetComponentInChildren<Camera>()) return c;
    return Camera::main();
}

Vector3 CameraMgr::Position() const {
    const Transform* t = myTF.get();
    return t ? t->position() : transform().position();
}

// Also refreshes AreaLeftPos as a side effect, so a call with another distance leaves that
// distance's edges there until the next corner computation.
std::array<Vector3, 4> CameraMgr::GetCorners(float distance) {
    const std::array<Vector3, 4> c = Tool::GetCorners(Cam(), distance);
    AreaLeftPos[0] = c[2].y;
    AreaLeftPos[1] = c[0].z;
    return c;
}

std::array<Vector3, 4> CameraMgr::getCornersPos() {
    return GetCorners(savedeepth);
}

// Has to run again whenever savedeepth changes, since the spans grow with the depth. Corners at z
// -15 and 15 give a z area of 30.
void CameraMgr::ComputeAreas() {
    const auto c = getCornersPos();
    TheCameraZArea = c[1].z - c[0].z;
    TheCameraYArea = c[0].y - c[2].y;
}

// The span is taken at savedeepth whatever the x of pos, so an object nearer or farther than the
// followed plane is still judged by that plane.
bool CameraMgr::IsInCameraView(const Vector3& pos) {
    const auto c = getCornersPos();
    return pos.z >= c[0].z - 5.f && pos.z <= c[1].z + 5.f;
}

bool CameraMgr::IsInCameraView2(const Vector3& pos) {
    const auto c = getCornersPos();
    return pos.y >= c[2].y && pos.y <= c[0].y;
}

// Only the first target is snapped to, in LateUpdate; one handed over later is approached with the
// usual damping.
void CameraMgr::SetFollowTarget(Transform* targetTF) {
    lookTarget = targetTF;
}

// A target at (0, 1, 50) with offsets 20, 2.5 and 0 gives (20, 3.5, 50). Without a target the goal
// is the camera's own position, so moving towards it changes nothing.
Vector3 CameraMgr::FollowGoal() const {
    const Transform* t = lookTarget.get();
    return t ? t->position() + Vector3(savedeepth, saveHeigh, tempWide) : Position();
}

void CameraMgr::SetMoveToLookTarget() {
    if (!lookTarget || !myTF) return;
    myTF->SetPosition(FollowGoal());
}

void CameraMgr::SetDoor(bool isDefault, const Vector3& doorSPos, const Vector3& doorEPos) {
    if (isDefault) {
        Transform* s = doorS.get();
        Transform* e = doorE.get();
        if (s && e) {
            CurDoorSPos = s->position();
            CurDoorEPos = e->position();
        } else {
            // Without the markers the bounds stay as they are rather than closing on the origin.
            Log::Error("CameraMgr on \"", gameObject().name(), "\": ", !s ? "doorS" : "doorE",
                       " is not set; the door bounds are left as they are");
        }
        // The largest float puts the end out of the view's reach, so the end-door test in
        // LateUpdate cannot lock the camera.
        if (Data::self && Data::self->curGameMode == GameMode::无尽模式)
            CurDoorEPos.z = std::numeric_limits<float>::max();
    } else {
        CurDoorSPos = doorSPos;
        CurDoorEPos = doorEPos;
    }
    // New bounds drop the old lock, and the next follow step decides afresh. tempWide goes back
    // with it, because a locked offset must not outlive its lock.
    isLockScene = false;
    tempWide = savewide;
}

// The offsets are stored before FollowGoal is read, because the goal is built from them. That goal
// is fixed when the move starts, so a target that moves meanwhile is caught up with by the follow
// afterwards.
void CameraMgr::SetCameraMove(bool isDeafult, float deepth, float heigh, float Twide, float tm) {
    isCanMove = false;
    if (Player* p = Player::self; p && !TankInEntryShow(p)) p->IsDisControl = true;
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
    // A move that replaces one still playing takes over its completion.
    Tweens::Kill(tf);
    // The completion may come after this camera is gone, so it holds a Ref and checks it instead
    // of using this.
    Ref<CameraMgr> me(this);
    Tweens::Move(*tf, FollowGoal(), std::max(tm, 0.f)).OnComplete([me] {
        CameraMgr* m = me.get();
        if (!m) return;
        // The depth may have changed with the move; until this point the published areas still
        // describe the old one.
        m->ComputeAreas();
        m->isCanMove = true;
        if (Player* p = Player::self; p && !TankInEntryShow(p)) p->IsDisControl = false;
    });
}

void CameraMgr::shakeScreen(ShakeType shakeType) {
    Ref<Transform>* shake = nullptr;
    const char* field = "";
    switch (shakeType) {
    case ShakeType::shakeType1:
        shake = &ShakeScreenCamera;
        field = "ShakeScreenCamera";
        break;
    case ShakeType::shakeType2:
        shake = &ShakeScreenCamera2;
        field = "ShakeScreenCamera2";
        break;
    case ShakeType::shakeType3:
        shake = &ShakeScreenCamera3;
        field = "ShakeScreenCamera3";
        break;
    default:
        return;
    }
    // Counted before the object is looked up, so a request whose shake object is not set still
    // shows in shakeCount and lastShake. An unknown type has already returned uncounted.
    ++shakeCount;
    lastShake = shakeType;
    Transform* t = shake->get();
    if (!t) {
        Log::Error("CameraMgr on \"", gameObject().name(), "\": ", field, " is not set; no shake");
        return;
    }
    // A shake already playing runs on; it is not restarted.
    t->gameObject().SetActive(true);
}

void CameraMgr::SetSkillCamera(bool isShow) {
    if (Transform* t = SkillCamera.get()) t->gameObject().SetActive(isShow);
}

// Solves the follow's z for the target: the camera rests at target z plus savewide, so a camera at
// z 40 with savewide 3 puts TF at 37.
void CameraMgr::SetPlayerPos(Transform* TF) {
    if (!TF) return;
    Tool::SetPositionZ(TF, Position().z - savewide);
}

bool CameraMgr::CheckIsOutOfCamera(const Transform* target, float distance) {
    const Camera* cam = Cam();
    if (!cam || !target) return false;
    const Vector3 c = cam->transform().position();
    const Vector3 p = target->position();
    const float band = std::fabs(c.x - p.x) * std::atan(cam->fieldOfView * 0.5f * Tool::angleToRadianConstant);
    return c.z - band - distance <= p.z && p.z <= c.z + band + distance;
}

// Calls come in pairs: entering stores the camera's position in lastPos and leaving restores it. A
// second entry without a leave would replace the stored position with one from the fly mode.
void CameraMgr::SetFlyShootModelCamera(const Vector3&, bool flyModel) {
    Transform* tf = myTF.get();
    if (!tf) return;
    if (flyModel) {
        beFlyModelCamera = true;
        lastPos = tf->position();
        lookTarget = FollowC::self ? &FollowC::self->transform() : nullptr;
        SetMoveToLookTarget();
    } else {
        beFlyModelCamera = false;
        tf->SetPosition(lastPos);
        lookTarget = Player::self ? &Player::self->transform() : nullptr;
    }
}

// Motion of the last frame, for the scrollers: zero while the view is held at a door.
void CameraMgr::Update() {
    // curMoveV3 keeps its last value during the fly mode.
    if (beFlyModelCamera) return;
    const Vector3 p = Position();
    curMoveV3 = isLockScene ? Vector3::zero() : p - lastPositonV3;
    // Stored during a lock too, so the first frame after it does not report the whole time's
    // movement at once.
    lastPositonV3 = p;
}

// The follow runs after all movement of the frame.
void CameraMgr::LateUpdate() {
    if (beFlyModelCamera) return;
    Transform* tf = myTF.get();
    if (!tf) return;
    if (!isFindTarget) {
        // The first target: the one given, else the live tank. The camera snaps to it once.
        if (!lookTarget && Player::self) lookTarget = &Player::self->transform();
        if (!lookTarget) return;
        isFindTarget = true;
        SetMoveToLookTarget();
        ComputeAreas();
    }
    // A lost target is not looked for again: whoever replaces the tank hands the new one over.
    Transform* target = lookTarget.get();
    if (!target) return;
    // A scripted move owns the position until its completion sets the flag again; following here
    // would pull against it.
    if (!isCanMove) return;

    const float tz = target->position().z;
    // With the target on or beyond a bound, neither door test runs and the lock state stays as it
    // was.
    if (tz > CurDoorSPos.z && tz < CurDoorEPos.z) {
        const auto c = getCornersPos();
        const float camZ = tf->position().z;
        const float tankZ = Player::self ? Player::self->transform().position().z : tz;
        // The view's left edge has reached the start door. With the door at 0, half a view of 15
        // and savewide 0, the camera stops at about z 15; a target at 10 keeps it locked (15 - 10
        // > 0), and one at 15 frees it.
        if (CurDoorSPos.z - c[0].z >= 0.f) {
            tempWide = camZ - tankZ;
            isLockScene = true;
            if (camZ - tz <= savewide) {
                tempWide = savewide;
                isLockScene = false;
            }
        }
        // The mirrored case, which locks once the right edge comes within 1 of the end door. With
        // the door at 100 and half a view of 15 that is camera z 84; a target at 90 holds the lock
        // and one back at 84 releases it.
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
    if (Data::self && Data::self->isGameWin) return;
    // At speed 10 a frame of 0.02 s closes a fifth of the gap. A frame of 0.15 s would give 1.5,
    // and the clamp stops the camera on the goal instead of past it.
    const float k = std::clamp(cameraDampSpeed * Tool::deltaTime, 0.f, 1.f);
    tf->SetPosition(Vector3::Lerp(tf->position(), FollowGoal(), k));
}
