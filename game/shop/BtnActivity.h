#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"

// The activity button: it takes its clicks and does nothing with them.
class BtnActivity : public eng::Behaviour {
public:
    void Awake() override;
    void BtnClick() {}

    static void Register(eng::TypeBuilder<BtnActivity>& t);
};
