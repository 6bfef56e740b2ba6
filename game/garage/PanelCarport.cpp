/*
 * Keeps one of two 3D carports in view and ties the change between them to the camera phases.
 * setCameraMoveChange is the main way in: it passes the phase to the camera, then either shows the
 * requested carport at once or leaves the camera a callback that swaps them later. carportType is
 * the shared state that ShowCarport and CurrentCarport read, so a change of it is framed by
 * hideCarport before and ShowCarport after. Empty references are skipped.
 */
#include "game/garage/PanelCarport.h"

#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "game/garage/CarportRoles.h"

using namespace eng;

PanelCarport* PanelCarport::self = nullptr;

namespace {

void Show(const Ref<GameObject>& go, bool on) {
    if (GameObject* g = go.get()) g->SetActive(on);
}

void Show(const Ref<CarportRoles>& c, bool on) {
    if (CarportRoles* r = c.get()) r->gameObject().SetActive(on);
}

} // namespace

void PanelCarport::Register(TypeBuilder<PanelCarport>& t) {
    t.field("camerachange", &PanelCarport::camerachange)
        .field("tankCarport", &PanelCarport::tankCarport)
        .field("planeCarport", &PanelCarport::planeCarport)
        .field("tankAni", &PanelCarport::tankAni)
        .field("planeAni", &PanelCarport::planeAni)
        .field("tank7Ani", &PanelCarport::tank7Ani)
        .field("ShakeCamera", &PanelCarport::ShakeCamera)
        .field("carportType", &PanelCarport::carportType)
        .method("hideCarport", &PanelCarport::hideCarport)
        .method("ShowCarport", &PanelCarport::ShowCarport)
        .method("changeRoleType", &PanelCarport::changeRoleType);
}

void PanelCarport::Awake() {
    self = this;
    Object::DontDestroyOnLoad(&gameObject());
}

void PanelCarport::OnEnable() {
    Show(ShakeCamera, false);
}

void PanelCarport::OnDestroy() {
    // The check keeps a newer instance registered when an older one is destroyed after it.
    if (self == this) self = nullptr;
}

CarportRoles* PanelCarport::CurrentCarport() const {
    // Any value other than 1 selects the tanks. The result is null when that reference is empty,
    // so callers must check it.
    return carportType == 1 ? planeCarport.get() : tankCarport.get();
}

void PanelCarport::hideCarport() {
    Show(tankCarport, false);
    Show(planeCarport, false);
    Show(tankAni, false);
    Show(planeAni, false);
}

void PanelCarport::ShowCarport() {
    const bool plane = carportType == 1;
    Show(plane ? planeCarport : tankCarport, true);
    Show(plane ? planeAni : tankAni, true);
}

void PanelCarport::setCameraMoveChange(CameraMoveType type, int carporttype, std::function<void()> endAction) {
    CameraChange* cam = camerachange.get();
    if (cam) cam->setCameraMoveChange(type);
    switch (type) {
    case CameraMoveType::NULL_:
    case CameraMoveType::NOMAL:
        // A carport type of 5, for example, is logged and replaced by 0, so carportType stays 0 or
        // 1 and the toggle in QUICK keeps working.
        if (carporttype != 0 && carporttype != 1) {
            Log::Error("PanelCarport: no carport ", carporttype, "; the tank carport is shown");
            carporttype = 0;
        }
        if (!gameObject().activeSelf()) gameObject().SetActive(true);
        // The garage camera stays off until the garage is first shown, so it never competes with the others.
        if (Transform* camTF = cam && cam->cameraTF ? cam->cameraTF.get() : nullptr)
            if (Camera* view = camTF->gameObject().GetComponent<Camera>()) view->SetEnabled(true);
        // ShowCarport turns objects on but none off, so without this call the previous carport
        // would stay visible beside the new one.
        hideCarport();
        carportType = carporttype;
        ShowCarport();
        if (cam) cam->SetRoundSelf(true);
        break;
    case CameraMoveType::QUICK:
        hideCarport();
        if (!cam) {
            Log::Error("PanelCarport: no garage camera; the carports swap at once");
            carportType = carportType == 0 ? 1 : 0;
            ShowCarport();
            if (endAction) endAction();
            break;
        }
        // The new type is worked out when the camera runs the callback, not when the spin starts:
        // 0 becomes 1, anything else 0. It hides again first because a carport may have been shown
        // in between.
        cam->setMoveAction([this, end = std::move(endAction)] {
            hideCarport();
            carportType = carportType == 0 ? 1 : 0;
            ShowCarport();
            if (end) end();
        });
        break;
    // endAction is not called for these phases, so a caller must not wait for it.
    case CameraMoveType::BACK:
    case CameraMoveType::MOVEIN:
    case CameraMoveType::MOVEOUT:
        break;
    }
}

void PanelCarport::changeRoleType() {
    hideCarport();
    setCameraMoveChange(CameraMoveType::QUICK, carportType, [] {});
}
