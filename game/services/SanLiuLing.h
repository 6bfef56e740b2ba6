#pragma once
#include "engine/core/Behaviour.h"

// A store channel's SDK object.
class SanLiuLing : public eng::Behaviour {
public:
    static SanLiuLing* self;
    void SetLandScape();

    void Awake() override;
    void OnDestroy() override;
};
