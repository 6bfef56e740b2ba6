#pragma once
#include "engine/core/Behaviour.h"

// The weather manager. Only the reset before a level is here so far; resets are counted.
class WeatherMgr : public eng::Behaviour {
public:
    static WeatherMgr* self;
    static int initCalls;

    void Awake() override;
    void OnDestroy() override;

    // Clears the weather of the last level.
    void Init() { ++initCalls; }
};
