#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "game/level/WeatherMgr.h"

#include <vector>

// A level's weather spot: once a tank is in the level it rolls a weather from its chance table and may change
// the fog and the sky; switched off (with its scene) it gives them back.
class SingleWeather : public eng::Behaviour {
public:
    std::vector<weatherRateData> data;
    int num = 1;
    eng::Vector3 creatPos;
    bool isCreated = false;
    bool isBig = false;
    bool isUseFog = false;
    float delayTime = 0.f;
    float changeTime = 1.f;
    eng::Color changeColor = eng::Color::white();
    bool isChangeSky = false;
    eng::Color skyColor = eng::Color::white();
    float skyChangeTime = 1.f;
    float skyDelayTime = 0.f;

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

    // Rolls the table: row 0 when a draw is below its rate, a later row when a new draw lies strictly between the
    // previous row's rate and the sum of the two; the first row chosen makes the weather. The chosen kind, or
    // Null when no row was chosen.
    weatherType creatWeather();

    static void Register(eng::TypeBuilder<SingleWeather>& t);
};
