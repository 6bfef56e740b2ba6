/*
 * Pairs two transforms: MyTF is filled in Awake, while ParentTF is registered as a field and need
 * not be the actual parent.
 */
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

// Keeps one part turned like another.
class FollowTankRotation : public eng::Behaviour {
public:
    eng::Ref<eng::Transform> MyTF;
    eng::Ref<eng::Transform> ParentTF;

    void Awake() override;
    void Update() override;
    static void Register(eng::TypeBuilder<FollowTankRotation>& t);
};
