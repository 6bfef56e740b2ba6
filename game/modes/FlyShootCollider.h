#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class FlyShootModel;

// A trigger that starts the fly section when anything enters it, once.
class FlyShootCollider : public eng::Behaviour {
public:
    eng::Ref<FlyShootModel> flyShootModel;

    void OnTriggerEnter(eng::Collider& other) override;
};
