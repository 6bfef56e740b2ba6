#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector2.h"

namespace eng {
class Renderer;
}

// Scrolls the sky's texture: upward at a set speed, sideways at a speed chosen each frame by the level camera's
// motion (still, forward or back).
class ChangeSkyMaterialOffset : public eng::Behaviour {
public:
    float y = 0.f;
    // Sideways speeds for a still, a forward-moving and a backward-moving camera.
    float x1 = 0.f;
    float x2 = 0.f;
    float x3 = 0.f;
    eng::Vector2 V2;
    eng::Ref<eng::Renderer> thisRenderer;
    bool isIgnoreTimeScale = false;
    float MoveX = 0.f;
    float MoveY = 0.f;
    float curMoveX = 0.f;

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    static void Register(eng::TypeBuilder<ChangeSkyMaterialOffset>& t);
};
