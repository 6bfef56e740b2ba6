#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector3.h"
#include "engine/tween/LoopType.h"

// Turns its object to RotateV3 each time it is shown; hiding stops the turn and puts the angles back.
class DoRotate : public eng::Behaviour {
public:
    eng::Ref<eng::Transform> ThisTF;
    eng::Vector3 InitV3;
    eng::Vector3 RotateV3;
    float time = 1.f;
    bool IsLoop = false;
    eng::LoopType _looptype = eng::LoopType::Restart;
    bool isUnscaled = false;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    static void Register(eng::TypeBuilder<DoRotate>& t);
};
