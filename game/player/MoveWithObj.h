#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector3.h"

// Keeps its object on another one, at a world offset, optionally turned like it.
class MoveWithObj : public eng::Behaviour {
public:
    eng::Ref<eng::Transform> targetTF;
    eng::Vector3 offectV3;
    bool beRotateBaseInTarget = false;
    eng::Ref<eng::Transform> myTF;

    void Awake() override;
    void Update() override;
    void SetTarget(eng::Transform* tf);
    static void Register(eng::TypeBuilder<MoveWithObj>& t);
};
