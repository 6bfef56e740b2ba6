#pragma once
#include "engine/content/AssetRef.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

#include <string>
#include <vector>

namespace eng {
class Renderer;
}
class FogTrigger;

// The weather kinds; their names are also the names of the weather templates under "Weather/".
enum class weatherType { Null = 0, Snow = 1, Rain = 2, Leaf = 3 };

// One falling-leaf emitter.
struct LeafEffet {
    float leafEffectInterval = 10.f;
    // How long a leaf object stays.
    float leafEffectExitTime = 2.f;
    float leafEffectTime = 0.f;
    eng::Ref<eng::GameObject> leafEffectObj;
    // Viewport y, and the range of viewport x where leaves appear.
    float leafEffectPosY = 0.8f;
    float leafEffectPosZMin = 0.3f;
    float leafEffectPosZMax = 0.7f;

    static void Register(eng::TypeBuilder<LeafEffet>& t);
};

// One row of a weather chance table.
struct weatherRateData {
    weatherType type = weatherType::Null;
    float rate = 0.f;
    static void Register(eng::TypeBuilder<weatherRateData>& t);
};

// The single weather manager, kept across scenes: weather copies around the level, the snow blend of the snowy
// materials, falling leaves, and the fades of the distance fog and the sky colour. Fog, sky and weather requests
// wait for a tank; the zones and spots that change them give them back when they are switched off (at the
// latest when their scene unloads).
class WeatherMgr : public eng::Behaviour {
public:
    static WeatherMgr* self;
    static WeatherMgr* Instance() { return self; }
    // Resets asked for, for the level entry's checks.
    static int initCalls;

    std::vector<eng::Ref<eng::GameObject>> weatherPool;
    eng::Vector3 weatherFixPos;
    bool isWeather = false;
    weatherType curType = weatherType::Null;
    std::vector<LeafEffet> leafEffectListData;
    float leafEfecetDeviation = 10.f;
    // The names of the materials that show snow, and the shader they must use.
    std::vector<std::string> materialTextureList;
    std::string snowTextureShader = "Custom/SnowMix";
    eng::AnimationCurve snowComeCurve;
    eng::AnimationCurve snowExitCurve;
    eng::PrefabRef leafEffect;
    bool isExitSnow = false;
    // Endless mode: the lightmap of each weather kind, by its value.
    std::vector<std::string> lightMap;
    bool isChangeTexture = false;
    // The sky's renderer, found when the sky colour first changes.
    eng::Ref<eng::Renderer> skyMaterial;
    float snowTime = 0.f;
    eng::Color endFogColor;
    eng::Color startFogColor;
    float changeFogTime = 1.f;
    float changeSkyTime = 1.f;
    float mChangeFogTime = 0.f;
    float mChangeSkyTime = 0.f;
    bool isFirst = false;
    bool isFog = false;
    eng::Ref<FogTrigger> curFogTrigger;
    bool isSky = false;
    eng::Color curskyColor = eng::Color::white();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // Forgets the copies and the fog zone of the last scene and puts the snow materials on their shader.
    void Init();
    void SetWeather(weatherType type, int num, eng::Vector3 pos, bool isBig);
    void HideAllWeather();
    void ChangeFog(float delay, float change, eng::Color color);
    void BackFog(float delay, float change);
    void ChangeSky(float delay, float mTime, eng::Color color);
    void BackSky(float mTime);
    // Endless mode: every loaded road piece takes `lightMap`[index] as its baked lighting.
    void ApplyRoadLightmaps(int index);

    // The template path of a kind: "Weather/" + name, + "_big" for the big variant.
    static std::string TemplatePath(weatherType type, bool isBig);

    static void Register(eng::TypeBuilder<WeatherMgr>& t);

private:
    void StartWeatherEffect();
    void DoSnowExit();
    void SetSnowMix(float value);
    void CollectSnowRenderers();
    eng::Renderer* FindSky();
    eng::Routine FogFade(float delay);
    eng::Routine FogBack(float delay);
    eng::Routine SkyFade(float delay, eng::Color color);
    eng::Routine SkyBack();
    eng::Routine HideLater(eng::Ref<eng::GameObject> obj, float seconds);

    std::vector<eng::Ref<eng::Renderer>> snowRenderers_;
    eng::RoutineHandle fogRoutine_{};
    eng::RoutineHandle skyRoutine_{};
};
