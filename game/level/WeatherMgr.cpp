/*
 * Runs weather, fog and sky as three separate effects on one persistent object. SetWeather places
 * pooled copies and records the kind; Update then drives the snow blend or the leaves from that
 * state, and a snow exit runs on its own flag until its curve reaches zero. Fog and sky fades are
 * coroutines, one handle for each effect, and every new request stops the running one before
 * starting its own. Snow changes reach only the renderers gathered by CollectSnowRenderers, so
 * that list has to be filled before a blend.
 */
#include "game/level/WeatherMgr.h"

#include "engine/content/Prefab.h"
#include "engine/content/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/EnumTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/Waits.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "game/core/Data.h"
#include "game/level/CameraMgr.h"
#include "game/level/PrefabLightmapData.h"
#include "game/modes/EndLessModeMgr.h"
#include "game/player/Player.h"

#include <algorithm>
#include <cmath>

using namespace eng;

WeatherMgr* WeatherMgr::self = nullptr;
int WeatherMgr::initCalls = 0;

namespace {

constexpr const char* kMix = "_MixNum";
constexpr const char* kNum = "_Num";
constexpr const char* kSky = "_MyColor";

bool Endless() {
    return Data::self && Data::self->curGameMode == GameMode::无尽模式;
}

Color Lerp(const Color& a, const Color& b, float t) {
    t = std::clamp(t, 0.f, 1.f);
    return Color(a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t);
}

// A total of zero or less counts as finished, which avoids a division by zero and makes such a
// fade jump straight to its end.
float Fraction(float elapsed, float total) {
    return total > 0.f ? elapsed / total : 1.f;
}

} // namespace

void LeafEffet::Register(TypeBuilder<LeafEffet>& t) {
    t.field("leafEffectInterval", &LeafEffet::leafEffectInterval)
        .field("leafEffectExitTime", &LeafEffet::leafEffectExitTime)
        .field("leafEffectPosY", &LeafEffet::leafEffectPosY)
        .field("leafEffectPosZMin", &LeafEffet::leafEffectPosZMin)
        .field("leafEffectPosZMax", &LeafEffet::leafEffectPosZMax);
}

void weatherRateData::Register(TypeBuilder<weatherRateData>& t) {
    t.field("type", &weatherRateData::type).field("rate", &weatherRateData::rate);
}

void WeatherMgr::Register(TypeBuilder<WeatherMgr>& t) {
    t.field("leafEffectListData", &WeatherMgr::leafEffectListData)
        .field("leafEfecetDeviation", &WeatherMgr::leafEfecetDeviation)
        .field("materialTextureList", &WeatherMgr::materialTextureList)
        .field("snowTextureShader", &WeatherMgr::snowTextureShader)
        .field("snowComeCurve", &WeatherMgr::snowComeCurve)
        .field("snowExitCurve", &WeatherMgr::snowExitCurve)
        .field("leafEffect", &WeatherMgr::leafEffect)
        .field("lightMap", &WeatherMgr::lightMap)
        .field("changeFogTime", &WeatherMgr::changeFogTime)
        .field("changeSkyTime", &WeatherMgr::changeSkyTime);
}

// The result is both the path to load and the source of the name that SetWeather looks for in the
// pool: Snow with isBig set gives "Weather/Snow_big".
std::string WeatherMgr::TemplatePath(weatherType type, bool isBig) {
    std::string name;
    switch (type) {
    case weatherType::Snow:
        name = "Snow";
        break;
    case weatherType::Rain:
        name = "Rain";
        break;
    case weatherType::Leaf:
        name = "Leaf";
        break;
    case weatherType::Null:
        name = "Null";
        break;
    }
    return "Weather/" + name + (isBig ? "_big" : "");
}

void WeatherMgr::Awake() {
    self = this;
    Object::DontDestroyOnLoad(&gameObject());
    Init();
}

void WeatherMgr::OnDestroy() {
    // The blend and the sky tint are put back while the renderer references are still held, so
    // neither outlives the manager on a renderer that stays.
    SetSnowMix(0.f);
    if (Renderer* sky = skyMaterial.get()) sky->material().SetColor(kSky, Color::white());
    curFogTrigger = nullptr;
    if (self == this) self = nullptr;
}

void WeatherMgr::CollectSnowRenderers() {
    snowRenderers_.clear();
    Engine* e = Engine::Current();
    if (!e || materialTextureList.empty()) return;
    // Every object is scanned, so this belongs at resets and weather changes and not in a frame
    // update.
    for (GameObject* g : e->AllObjects())
        for (Renderer* r : g->GetComponents<Renderer>())
            for (const Material& m : r->materials)
                if (std::find(materialTextureList.begin(), materialTextureList.end(), m.name) !=
                    materialTextureList.end()) {
                    // Leaving the material loop at the first match lists a renderer once, even
                    // when several of its materials are on the list.
                    snowRenderers_.push_back(r);
                    break;
                }
}

void WeatherMgr::SetSnowMix(float value) {
    // The stored renderers may be destroyed between two collections, so each reference is resolved
    // again, and only the listed materials are touched, since a renderer can carry others as well.
    for (const Ref<Renderer>& ref : snowRenderers_)
        if (Renderer* r = ref.get())
            for (Material& m : r->materials)
                if (std::find(materialTextureList.begin(), materialTextureList.end(), m.name) !=
                    materialTextureList.end())
                    m.SetFloat(kMix, value);
}

void WeatherMgr::Init() {
    ++initCalls;
    isWeather = false;
    curType = weatherType::Null;
    // The loop below works on this list, so it has to be rebuilt before the shaders are set.
    CollectSnowRenderers();
    for (const Ref<Renderer>& ref : snowRenderers_)
        if (Renderer* r = ref.get())
            for (Material& m : r->materials) {
                if (std::find(materialTextureList.begin(), materialTextureList.end(), m.name) ==
                    materialTextureList.end())
                    continue;
                if (m.shader != snowTextureShader) m.shader = snowTextureShader;
                m.SetFloat(kNum, 0.f);
            }
    // This only drops the references; the copies themselves are not destroyed here.
    weatherPool.clear();
    curFogTrigger = nullptr;
}

void WeatherMgr::Update() {
    if (!Player::self) {
        // The flag stays down after the tank is gone, so weather does not resume with a new tank
        // until SetWeather is called again.
        isWeather = false;
    } else if (isWeather) {
        StartWeatherEffect();
    }
    // This stands outside the tank check so that snow can finish fading when there is no tank.
    if (isExitSnow) DoSnowExit();
}

void WeatherMgr::StartWeatherEffect() {
    const float dt = Time::deltaTime();
    // Snow blends in only if it replaced another kind; asking for snow again while it is on leaves
    // the blend as it is.
    if (curType == weatherType::Snow && isChangeTexture) {
        snowTime += dt;
        SetSnowMix(snowComeCurve.Evaluate(snowTime));
        return;
    }
    if (curType != weatherType::Leaf) return;
    Camera* cam = Camera::main();
    const Player* tank = Player::self;
    for (LeafEffet& leaf : leafEffectListData) {
        leaf.leafEffectTime += dt;
        // The timer restarts when a leaf object appears, so its visible time is added once it
        // exists. With the defaults the first one comes after 10 seconds and later ones after 12,
        // of which 2 are spent visible.
        const float due = leaf.leafEffectInterval + (leaf.leafEffectObj ? leaf.leafEffectExitTime : 0.f);
        if (!(leaf.leafEffectTime > due)) continue;
        if (!leaf.leafEffectObj && leafEffect) {
            if (auto prefab = leafEffect.get()) leaf.leafEffectObj = GameObject::Instantiate(*prefab);
        }
        GameObject* obj = leaf.leafEffectObj.get();
        // The timer is not reset here, so the emitter tries again on the next frame.
        if (!obj || !cam || !tank) continue;
        // The camera's distance from the plane x = 0 serves as the depth of the viewport point; a
        // camera at x = -30 gives 30.
        const float depth = std::abs(cam->transform().position().x);
        const float tankZ = tank->transform().position().z;
        Vector3 at;
        // Random spots are drawn until one lies clear of the tank: with a deviation of 10 and the
        // tank at z 50, anything between 40 and 60 is refused. The limit of 100 tries prevents an
        // endless loop when the whole range is near the tank, and the last spot is then used
        // anyway.
        for (int i = 0; i < 100; ++i) {
            const float r = Random::Range(leaf.leafEffectPosZMin, leaf.leafEffectPosZMax);
            at = cam->ViewportToWorldPoint(Vector3(r, leaf.leafEffectPosY, depth));
            if (!(at.z > tankZ - leafEfecetDeviation && at.z < tankZ + leafEfecetDeviation)) break;
        }
        obj->transform().SetPosition(at);
        obj->SetActive(true);
        leaf.leafEffectTime = 0.f;
        StartRoutine(HideLater(obj, leaf.leafEffectExitTime));
    }
}

// The object is held as a Ref and resolved after the wait, because it may be destroyed in the
// meantime.
Routine WeatherMgr::HideLater(Ref<GameObject> obj, float seconds) {
    co_await WaitSeconds{seconds};
    if (GameObject* o = obj.get()) o->SetActive(false);
}

void WeatherMgr::DoSnowExit() {
    snowTime += Time::deltaTime();
    const float v = snowExitCurve.Evaluate(snowTime);
    SetSnowMix(v);
    // The exit ends on an exact zero only, so snowExitCurve has to land on 0; a curve that levels
    // off at 0.01 would keep this running every frame.
    if (v == 0.f) {
        isExitSnow = false;
        snowTime = 0.f;
    }
}

void WeatherMgr::ApplyRoadLightmaps(int index) {
    EndLessModeMgr* endless = EndLessModeMgr::Instance();
    if (!endless || index < 0 || index >= static_cast<int>(lightMap.size())) return;
    for (const Ref<GameObject>& road : endless->loadedRoadList) {
        GameObject* g = road.get();
        PrefabLightmapData* data = g ? g->GetComponent<PrefabLightmapData>() : nullptr;
        if (!data) continue;
        // Slot 0 is the one replaced, so a road piece without lightmaps first gets an empty slot
        // to write into.
        if (data->m_Lightmaps.empty()) data->m_Lightmaps.resize(1);
        data->m_Lightmaps[0] = lightMap[static_cast<size_t>(index)];
        data->doApply();
    }
}

// Switches to a weather kind with num copies in view. Without a tank, or without a template, it
// returns before changing any state. Null has no template to load and ends in the error branch, so
// HideAllWeather is the way to clear the weather.
void WeatherMgr::SetWeather(weatherType type, int num, Vector3 pos, bool isBig) {
    Player* tank = Player::self;
    if (!tank) return;
    const std::string path = TemplatePath(type, isBig);
    auto prefab = type == weatherType::Null ? nullptr : Resources::TryLoad<Prefab>(path);
    if (!prefab) {
        Log::Error("WeatherMgr: no weather template \"", path, "\"");
        return;
    }
    // Keeps the part after the slash, such as "Rain_big" from "Weather/Rain_big", to compare with
    // the names of pooled copies.
    const std::string name = path.substr(path.find('/') + 1);

    CameraMgr* camera = CameraMgr::self;
    float baseZ = 0.f;
    if (Endless() && camera) {
        baseZ = camera->transform().position().z;
    } else if (GameObject* start = GameObject::Find("StartPoint")) {
        baseZ = start->transform().position().z;
    }
    weatherFixPos = Vector3(0.f, 0.f, baseZ);
    // Once the tank is further than TheCameraZArea past the base, the copies start from the camera
    // instead. With an area of 200 and a base at 0, a tank at z 250 switches over and one at 150
    // does not.
    if (camera && tank->transform().position().z - weatherFixPos.z > camera->TheCameraZArea)
        weatherFixPos = Vector3(0.f, 0.f, camera->transform().position().z);

    int placed = 0;
    auto place = [&](GameObject& copy) {
        // Copies stand 100 units apart along z: with a base of 50 and a pos.z of 10, three of them
        // land at 60, 160 and 260.
        copy.transform().SetPosition(weatherFixPos + Vector3(0.f, 0.f, 100.f * static_cast<float>(placed)) + pos);
        ++placed;
    };
    // Destroyed copies have to go first, because the loop below uses each pointer without a null
    // check.
    std::erase_if(weatherPool, [](const Ref<GameObject>& r) { return !r; });
    for (const Ref<GameObject>& ref : weatherPool) {
        if (placed >= num) break;
        GameObject* copy = ref.get();
        if (copy->name().find(name) != std::string::npos) {
            copy->SetActive(true);
            place(*copy);
        } else {
            copy->SetActive(false);
        }
    }
    while (placed < num) {
        GameObject* copy = GameObject::Instantiate(*prefab);
        // A failed instantiation would never raise placed, so the loop has to be left here.
        if (!copy) break;
        copy->SetActive(true);
        place(*copy);
        weatherPool.push_back(copy);
    }

    // Both flags compare the new kind with the old one, so they must be set before curType is
    // overwritten.
    isChangeTexture = type != curType;
    if (curType == weatherType::Snow && type != curType) isExitSnow = true;
    // Renderers loaded since the last collection would otherwise stay without snow.
    if (type == weatherType::Snow) CollectSnowRenderers();
    curType = type;
    isWeather = true;
    snowTime = 0.f;
    if (Endless()) ApplyRoadLightmaps(static_cast<int>(type));
}

// Copies are switched off but stay in the pool for the next SetWeather. Index 0 is the lightmap of
// the Null kind, which gives the endless roads their plain lighting back.
void WeatherMgr::HideAllWeather() {
    for (const Ref<GameObject>& ref : weatherPool)
        if (GameObject* g = ref.get()) g->SetActive(false);
    if (curType == weatherType::Snow) isExitSnow = true;
    curType = weatherType::Null;
    snowTime = 0.f;
    isWeather = false;
    if (Endless()) ApplyRoadLightmaps(0);
    if (Renderer* sky = skyMaterial.get()) sky->material().SetColor(kSky, Color::white());
}

void WeatherMgr::ChangeFog(float delay, float change, Color color) {
    if (!Player::self) return;
    // The original colour is recorded on the first call only; taken again during a later fade, it
    // would store a tinted colour for BackFog to return to.
    if (!isFirst) {
        startFogColor = RenderSettings::fogColor;
        isFirst = true;
    }
    endFogColor = color;
    changeFogTime = change;
    isFog = true;
    // The fog has one fade at a time: a new one takes over from the one running.
    if (fogRoutine_) StopRoutine(fogRoutine_);
    fogRoutine_ = StartRoutine(FogFade(delay));
}

Routine WeatherMgr::FogFade(float delay) {
    if (delay > 0.f) co_await WaitSeconds{delay};
    // Read after the delay, so a fade that replaces another continues from the colour on screen.
    const Color from = RenderSettings::fogColor;
    mChangeFogTime = 0.f;
    do {
        co_await WaitEndOfFrame{};
        RenderSettings::fogColor = Lerp(from, endFogColor, Fraction(mChangeFogTime, changeFogTime));
        mChangeFogTime += Time::deltaTime();
        // The start distance falls from 100 to 0: one second into a two-second fade it is 50.
        RenderSettings::fogStartDistance = 100.f - 100.f * std::min(1.f, Fraction(mChangeFogTime, changeFogTime));
    } while (mChangeFogTime < changeFogTime);
    // The last step in the loop used the time before its own increment and so can stop short of
    // the target; this sets it exactly.
    RenderSettings::fogColor = endFogColor;
}

// Giving fog and sky back needs no tank: the zones give them back as their scene unloads, with the tank.
void WeatherMgr::BackFog(float delay, float change) {
    changeFogTime = change;
    // A second call finds isFog already down and leaves the running return fade in place, changing
    // only its duration.
    if (!isFog) return;
    isFog = false;
    if (fogRoutine_) StopRoutine(fogRoutine_);
    fogRoutine_ = StartRoutine(FogBack(delay));
}

Routine WeatherMgr::FogBack(float delay) {
    if (delay > 0.f) co_await WaitSeconds{delay};
    mChangeFogTime = 0.f;
    do {
        co_await WaitEndOfFrame{};
        // The return blends between the two stored colours and not from the current one, while the
        // start distance climbs from 0 back to 100.
        RenderSettings::fogColor = Lerp(endFogColor, startFogColor, Fraction(mChangeFogTime, changeFogTime));
        RenderSettings::fogStartDistance = 100.f * std::min(1.f, Fraction(mChangeFogTime, changeFogTime));
        mChangeFogTime += Time::deltaTime();
    } while (mChangeFogTime < changeFogTime);
    RenderSettings::fogColor = startFogColor;
    RenderSettings::fogStartDistance = 100.f;
}

// Returns the sky found earlier while it still exists; otherwise the snow sky is preferred and the
// ordinary one is the fallback. The result may be null, so callers have to check it.
Renderer* WeatherMgr::FindSky() {
    if (Renderer* r = skyMaterial.get()) return r;
    GameObject* sky = GameObject::Find("tiankong_snow");
    if (!sky) sky = GameObject::Find("tiankong");
    skyMaterial = sky ? sky->GetComponent<Renderer>() : nullptr;
    return skyMaterial.get();
}

void WeatherMgr::ChangeSky(float delay, float mTime, Color color) {
    if (!Player::self) return;
    changeSkyTime = mTime;
    isSky = true;
    if (skyRoutine_) StopRoutine(skyRoutine_);
    skyRoutine_ = StartRoutine(SkyFade(delay, color));
}

Routine WeatherMgr::SkyFade(float delay, Color color) {
    if (delay > 0.f) co_await WaitSeconds{delay};
    // Stored only after the delay: if BackSky stops the very first change while it still waits,
    // this is still white and SkyBack has no tint to fade.
    curskyColor = color;
    // The sky of a scene is looked up anew: the one found before may have gone with its scene.
    Renderer* sky = FindSky();
    mChangeSkyTime = 0.f;
    do {
        co_await NextFrame{};
        mChangeSkyTime += Time::deltaTime();
        // The renderer is resolved on every frame because it may be destroyed during the fade.
        // Lerp clamps the fraction, so a long last frame cannot overshoot the colour.
        if (Renderer* r = skyMaterial.get(); r && sky)
            r->material().SetColor(kSky, Lerp(Color::white(), color, Fraction(mChangeSkyTime, changeSkyTime)));
    } while (mChangeSkyTime < changeSkyTime);
}

void WeatherMgr::BackSky(float mTime) {
    isSky = false;
    changeSkyTime = mTime;
    if (skyRoutine_) StopRoutine(skyRoutine_);
    skyRoutine_ = StartRoutine(SkyBack());
}

Routine WeatherMgr::SkyBack() {
    mChangeSkyTime = 0.f;
    const Color from = curskyColor;
    do {
        if (Renderer* r = skyMaterial.get(); r && !(from == Color::white()))
            r->material().SetColor(kSky, Lerp(from, Color::white(), Fraction(mChangeSkyTime, changeSkyTime)));
        mChangeSkyTime += Time::deltaTime();
        co_await NextFrame{};
    } while (mChangeSkyTime < changeSkyTime);
    // The loop writes before it adds the frame's time, so its last write can fall just short of
    // white; this completes it.
    if (Renderer* r = skyMaterial.get()) r->material().SetColor(kSky, Color::white());
}
