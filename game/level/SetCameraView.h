#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"

namespace eng {
class Collider;
}

// A view zone: the first time the tank drives in after the zone is enabled, the level camera moves to the
// zone's offsets (or back to its defaults).
class SetCameraView : public eng::Behaviour {
public:
    bool isDefault = false;
    float CameraSetDeepth = 12.f;
    float CameraSetWide = 4.f;
    float CameraSetHeigh = 3.f;
    float ViewTm = 0.5f;
    bool isCollider = false;

    void OnEnable() override;
    void OnTriggerEnter(eng::Collider& other) override;

    static void Register(eng::TypeBuilder<SetCameraView>& t);
};
