/*
 * Runs the garage camera as a small state machine. LateUpdate calls cameraMove, which turns the
 * pivot or the camera for the current phase, adds the frame time to startTime and changes phase
 * when the time is up. QUICK leads to BACK and BACK to NOMAL; MOVEIN ends in the idle NULL_, and
 * MOVEOUT returns to NOMAL. Other code enters a phase through setCameraMoveChange and can leave an
 * action to run when a timed phase ends.
 */
#include "game/garage/CameraChange.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/tween/Tweens.h"
#include "game/core/Tool.h"
#include "game/garage/CarportRoles.h"
#include "game/garage/PanelCarport.h"

using namespace eng;

void CameraChange::Register(TypeBuilder<CameraChange>& t) {
    t.field("cameraTF", &CameraChange::cameraTF)
        .field("cameraPosInit", &CameraChange::cameraPosInit)
        .field("cameraPosUpdate", &CameraChange::cameraPosUpdate)
        .field("panelCarport", &CameraChange::panelCarport)
        .field("nomalSpeed", &CameraChange::nomalSpeed)
        .field("quickSpeed", &CameraChange::quickSpeed)
        .field("quickTime", &CameraChange::quickTime)
        .field("backSpeed", &CameraChange::backSpeed)
        .field("backTime", &CameraChange::backTime)
        .field("moveAngleSpeed", &CameraChange::moveAngleSpeed)
        .field("moveTime", &CameraChange::moveTime)
        .field("selfRoundTime", &CameraChange::selfRoundTime)
        .field("cameraMoveType", &CameraChange::cameraMoveType);
}

void CameraChange::OnEnable() {
    beRoundSelf = true;
}

void CameraChange::LateUpdate() {
    cameraMove();
}

void CameraChange::setCameraMoveChange(CameraMoveType type) {
    cameraMoveType = type;
    // Restarts the phase clock, so a phase that is cut short does not pass its elapsed time on to
    // the new one.
    startTime = 0.f;
    Transform* cam = cameraTF.get();
    if (type == CameraMoveType::MOVEIN) {
        if (cam && cameraPosUpdate) Tweens::Move(*cam, cameraPosUpdate->position(), moveTime);
    } else if (type == CameraMoveType::MOVEOUT) {
        if (cam && cameraPosInit) Tweens::Move(*cam, cameraPosInit->position(), moveTime);
        // The turn begun by StartSelfRound loops without end, so it has to be stopped when the
        // close-up is left.
        rotationRoundSelf.Kill();
        rotationRoundSelf = {};
    }
}

void CameraChange::Turn(float degrees) {
    Transform& pivot = transform();
    pivot.RotateAround(pivot.position(), Vector3::up(), degrees);
}

void CameraChange::RunBackAction() {
    if (!backAction) return;
    // The action may set the next one.
    auto action = std::move(backAction);
    // Emptied before the call: clearing it afterwards would wipe an action set during the call,
    // such as one for BACK set at the end of QUICK.
    backAction = nullptr;
    action();
}

void CameraChange::StartSelfRound() {
    PanelCarport* owner = panelCarport.get();
    CarportRoles* shown = owner ? owner->CurrentCarport() : nullptr;
    if (!shown) return;
    Transform& t = shown->transform();
    rotationRoundSelf.Kill();
    // A period of zero or less falls back to one second per turn.
    const float period = selfRoundTime > 0.f ? selfRoundTime : 1.f;
    // FastBeyond360 makes the tween run the full 360 degrees; a shortest-path turn would find
    // start and end equal and stand still. The linear ease keeps the speed even where one loop
    // joins the next.
    rotationRoundSelf =
        Tweens::RotateLocal(t, t.localEulerAngles() + Vector3(0.f, -360.f, 0.f), period, RotateMode::FastBeyond360)
            .SetEase(Ease::Linear)
            .SetLoops(-1, LoopType::Restart);
}

void CameraChange::cameraMove() {
    const float dt = Tool::deltaTime;
    Transform* cam = cameraTF.get();
    switch (cameraMoveType) {
    case CameraMoveType::NOMAL:
        if (beRoundSelf) Turn(nomalSpeed * dt);
        if (cam && cameraPosInit) cam->SetPosition(cameraPosInit->position());
        startTime += dt;
        break;
    case CameraMoveType::QUICK:
        Turn(quickSpeed * dt);
        startTime += dt;
        if (startTime >= quickTime) {
            cameraMoveType = CameraMoveType::BACK;
            startTime = 0.f;
            // Phase and clock are already switched here, so an action that calls
            // setCameraMoveChange has the last word.
            RunBackAction();
        }
        break;
    case CameraMoveType::BACK:
        Turn(backSpeed * dt);
        startTime += dt;
        if (startTime >= backTime) {
            cameraMoveType = CameraMoveType::NOMAL;
            startTime = 0.f;
            RunBackAction();
        }
        break;
    case CameraMoveType::MOVEIN:
        // Turns during the position tween, which also lasts moveTime. With the defaults this is 20
        // degrees a second for 0.8 s, about 16 degrees, and MOVEOUT turns back at the same rate
        // for the same time.
        if (cam) cam->Rotate(Vector3::up(), moveAngleSpeed * dt, Space::Self);
        startTime += dt;
        if (startTime >= moveTime) {
            cameraMoveType = CameraMoveType::NULL_;
            startTime = 0.f;
            StartSelfRound();
            RunBackAction();
        }
        break;
    case CameraMoveType::MOVEOUT:
        if (cam) cam->Rotate(Vector3::up(), -moveAngleSpeed * dt, Space::Self);
        startTime += dt;
        if (startTime >= moveTime) {
            cameraMoveType = CameraMoveType::NOMAL;
            startTime = 0.f;
            RunBackAction();
        }
        break;
    case CameraMoveType::NULL_:
        break;
    }
}
