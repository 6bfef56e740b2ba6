#pragma once
#include "engine/core/Behaviour.h"

// A store channel's SDK object.
class AnZhi : public eng::Behaviour {
public:
    static AnZhi* self;
    void Login();

    void Awake() override;
    void OnDestroy() override;
};
