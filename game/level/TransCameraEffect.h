#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

namespace eng {
class Animator;
}

// A transition effect: the HUD moves out of sight while it is shown and comes back when it is hidden.
class TransCameraEffect : public eng::Behaviour {
public:
    eng::Ref<eng::Animator> cameraAnimator;

    void OnEnable() override;
    void OnDisable() override;

    static void Register(eng::TypeBuilder<TransCameraEffect>& t);
};
