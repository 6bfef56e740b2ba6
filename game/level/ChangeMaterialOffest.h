#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector2.h"

namespace eng {
class Renderer;
}

// Scrolls its renderer's main texture at the speeds in use, wrapping each offset into -1..1. A parallax driver
// on the same object may change the speeds.
class ChangeMaterialOffest : public eng::Behaviour {
public:
    float x = 0.f;
    float y = 0.f;
    eng::Vector2 V2;
    eng::Ref<eng::Renderer> thisRenderer;
    bool isIgnoreTimeScale = false;
    float MoveX = 0.f;
    float MoveY = 0.f;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void setMove(float moveX, float moveY);

    // One component of an offset after a step: above 1 loses 1, below -1 gains 1.
    static float Wrap(float v);

    static void Register(eng::TypeBuilder<ChangeMaterialOffest>& t);
};
