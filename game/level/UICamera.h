#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"

#include <array>

// The garage scene's follow camera. Only the view corners the garage carousel asks for are here so far.
class UICamera : public eng::Behaviour {
public:
    static UICamera* self;

    eng::Ref<eng::Camera> thisCamera;

    void Awake() override;
    void OnDestroy() override;

    // The four world corners of the view at `distance` along the camera's forward axis: 0 top-left,
    // 1 top-right, 2 bottom-left, 3 bottom-right; all zero without a camera.
    std::array<eng::Vector3, 4> GetCorners(float distance);

    static void Register(eng::TypeBuilder<UICamera>& t);
};
