#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/TweenHandle.h"

// Slides its object from where it woke by a local move, looping if asked; no stops.
class DoMoveControl : public eng::Behaviour {
public:
    eng::Ref<eng::Transform> ThisTF;
    eng::Vector3 InitLocalPositionV3;
    eng::Vector3 addLocalMoveV3;
    float time = 1.f;
    bool isLoop = false;
    bool isUnscaled = false;
    eng::LoopType _looptype = eng::LoopType::Yoyo;
    // Kept for content; the move always eases in and out.
    eng::Ease ease = eng::Ease::InOutQuad;
    eng::TweenHandle tweener;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    static void Register(eng::TypeBuilder<DoMoveControl>& t);
};
