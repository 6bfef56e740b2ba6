#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeRegistry.h"

// Hides an object when its own object is shown and shows it again after a wait; hiding drops the wait.
class DelayAppear : public eng::Behaviour {
public:
    eng::Ref<eng::GameObject> appearObj;
    float delayAppearTM = 0.5f;

    void OnEnable() override;
    static void Register(eng::TypeBuilder<DelayAppear>& t);

private:
    eng::Routine Appear();
};
