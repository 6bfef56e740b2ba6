#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

// Keeps its local position on another transform's local position.
class FollowByBody : public eng::Behaviour {
public:
    eng::Ref<eng::Transform> MyTF;
    eng::Ref<eng::Transform> BodyTF;

    void Awake() override;
    void Update() override;

    static void Register(eng::TypeBuilder<FollowByBody>& t);
};
