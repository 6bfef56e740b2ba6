#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

// Shows an object a while after its own object is shown.
class Delay : public eng::Behaviour {
public:
    float delayTime = 1.f;
    eng::Ref<eng::GameObject> obj;

    void OnEnable() override;
    void DelayFunc();
    static void Register(eng::TypeBuilder<Delay>& t);
};
