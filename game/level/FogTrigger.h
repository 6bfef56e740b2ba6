#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "game/level/WeatherMgr.h"

class EnemyCreat;
namespace eng {
class Collider;
}

// A fog zone: when the tank drives in (or, with isUseWaveNum, when the room spawner on the same object reaches
// a wave) it fades the fog in or out, sets a weather and may colour the sky. Switched off, it gives them back.
class FogTrigger : public eng::Behaviour {
public:
    enum class FogTriggerType { 进入 = 0, 退出 = 1 };

    bool isUseFog = true;
    FogTriggerType type = FogTriggerType::进入;
    float delayTime = 0.f;
    float changeTime = 1.f;
    bool isTrigger = false;
    eng::Color changeColor = eng::Color::white();
    bool isUseWeather = true;
    weatherType _weatherType = weatherType::Null;
    bool isBig = false;
    int num = 1;
    eng::Vector3 pos;
    float weatherDelay = 0.f;
    // The weather is left to the end of the special camera.
    bool isBossCamera = false;
    bool isChangeSky = false;
    eng::Color skyColor = eng::Color::white();
    float skyChangeTime = 1.f;
    float skyDelayTime = 0.f;
    eng::Ref<EnemyCreat> ec;
    bool isUseWaveNum = false;
    int waveNum = 0;

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void OnTriggerEnter(eng::Collider& other) override;

    void triggerFunc();
    // Sets this zone's weather, or hides all weather when its kind is Null.
    void ApplyWeather();

    static void Register(eng::TypeBuilder<FogTrigger>& t);
};
