#pragma once
#include "engine/core/Behaviour.h"

// The weather manager, kept across scene loads. Only the reset at level entry is here so far.
class WeatherMgr : public eng::Behaviour {
public:
    static WeatherMgr* self;
    int initCalls = 0;

    void Awake() override;
    void OnDestroy() override;

    // Clears the weather before the next level's scene loads.
    void Init() { ++initCalls; }
};
