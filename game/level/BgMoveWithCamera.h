#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"

// Drifts its object up or down by a fixed step every frame while a level camera exists (no frame-time factor:
// the step is per frame).
class BgMoveWithCamera : public eng::Behaviour {
public:
    float bgMoveY = 0.f;
    float moveY = 0.f;

    void Update() override;

    static void Register(eng::TypeBuilder<BgMoveWithCamera>& t);
};
