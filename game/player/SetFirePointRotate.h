#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector3.h"

// Tilts a fire point towards the height of the hero's auto-aim target, and back to straight ahead without one.
class SetFirePointRotate : public eng::Behaviour {
public:
    eng::Ref<eng::Transform> myTF;
    eng::Vector3 TargetPos{0.f, 0.f, 1.f};

    void Awake() override;
    void Update() override;
    static void Register(eng::TypeBuilder<SetFirePointRotate>& t);
};
