#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/garage/CameraChange.h"

#include <functional>

class CarportRoles;

// The 3D garage behind the selection and upgrade screens: a carport of tanks and one of planes with their
// decorations, the turning camera and a camera-shake effect the models set off. It lives across scene loads
// and the screens show and hide it.
class PanelCarport : public eng::Behaviour {
public:
    static PanelCarport* self;

    eng::Ref<CameraChange> camerachange;
    eng::Ref<CarportRoles> tankCarport;
    eng::Ref<CarportRoles> planeCarport;
    eng::Ref<eng::GameObject> tankAni;
    eng::Ref<eng::GameObject> planeAni;
    eng::Ref<eng::GameObject> tank7Ani;
    eng::Ref<eng::GameObject> ShakeCamera;
    // 0 the tank carport, 1 the plane carport.
    int carportType = 0;

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    // Starts a camera phase. NULL and NOMAL show the carport of `carporttype`; QUICK swaps to the other carport
    // when its fast part ends and then runs endAction; the other phases only move the camera.
    void setCameraMoveChange(CameraMoveType type, int carporttype, std::function<void()> endAction);
    // Hides both carports and their decorations.
    void hideCarport();
    // Shows the carport of carportType and its decoration.
    void ShowCarport();
    // A quick spin to the other carport with no end action.
    void changeRoleType();

    // The carport of carportType.
    CarportRoles* CurrentCarport() const;

    static void Register(eng::TypeBuilder<PanelCarport>& t);
};
