#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector3.h"

#include <array>
#include <optional>

// A background sprite that crosses the view along z and comes round again from the other side after a pause.
// The view is measured once, so it suits a camera that does not move.
class ChangeInCameraMove : public eng::Behaviour {
public:
    enum class MoveType { MoveToLeftOrRight = 0, Null = 1 };

    MoveType moveType = MoveType::MoveToLeftOrRight;
    float delayStartTime = 0.f;
    float nextDelayTime = 0.f;
    // z units per second; the sign gives the direction.
    float moveSpeed = -1.f;
    float myHeight = 0.f;
    float myWidth = 0.f;
    eng::Ref<eng::Transform> myTF;
    float limitY = 0.f;
    float limitZ = 0.f;
    float limitHeight = 0.f;
    float limitWidth = 0.f;
    float startDelay = 0.f;
    float nextDelay = 0.f;
    std::optional<std::array<eng::Vector3, 4>> Areas;

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    static void Register(eng::TypeBuilder<ChangeInCameraMove>& t);

private:
    void Measure();
};
