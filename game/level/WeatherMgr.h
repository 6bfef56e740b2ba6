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

    // The fog and the sky colour are changed; the bosses put them back when they die.
    bool isFog = false;
    bool isSky = false;
    void BackFog(float /*delay*/, float /*change*/) { isFog = false; }
    void BackSky(float /*mTime*/) { isSky = false; }
};
