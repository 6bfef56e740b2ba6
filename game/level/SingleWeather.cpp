/*
 * Starts a level's weather once a player exists and takes it back on disabling. Update does the
 * start in a single frame, guarded by isCreated, which OnEnable clears so that a re-enabled spot
 * rolls again. Weather, fog and sky all go through the shared WeatherMgr.
 */
#include "game/level/SingleWeather.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/TypeBuilder.h"
#include "game/player/Player.h"

using namespace eng;

void SingleWeather::Register(TypeBuilder<SingleWeather>& t) {
    t.field("data", &SingleWeather::data)
        .field("num", &SingleWeather::num)
        .field("creatPos", &SingleWeather::creatPos)
        .field("isBig", &SingleWeather::isBig)
        .field("isUseFog", &SingleWeather::isUseFog)
        .field("delayTime", &SingleWeather::delayTime)
        .field("changeTime", &SingleWeather::changeTime)
        .field("changeColor", &SingleWeather::changeColor)
        .field("isChangeSky", &SingleWeather::isChangeSky)
        .field("skyColor", &SingleWeather::skyColor)
        .field("skyChangeTime", &SingleWeather::skyChangeTime)
        .field("skyDelayTime", &SingleWeather::skyDelayTime);
}

void SingleWeather::OnEnable() {
    isCreated = false;
}

void SingleWeather::Update() {
    // The spot may be enabled before the player exists, so this is tried each frame until one
    // does.
    if (isCreated || !Player::self) return;
    isCreated = true;
    WeatherMgr* mgr = WeatherMgr::Instance();
    creatWeather();
    if (!mgr) return;
    if (isUseFog) mgr->ChangeFog(delayTime, changeTime, changeColor);
    if (isChangeSky) mgr->ChangeSky(skyDelayTime, skyChangeTime, skyColor);
}

weatherType SingleWeather::creatWeather() {
    for (size_t i = 0; i < data.size(); ++i) {
        const float r = Random::Range(0.f, 1.f);
        // With rates 0.3 and 0.5, a first draw of 0.6 misses row 0; row 1 then takes a fresh draw
        // and is chosen between 0.3 and 0.8.
        const bool chosen = i == 0 ? r < data[0].rate : r > data[i - 1].rate && r < data[i - 1].rate + data[i].rate;
        if (!chosen) continue;
        if (WeatherMgr* mgr = WeatherMgr::Instance()) mgr->SetWeather(data[i].type, num, creatPos, isBig);
        return data[i].type;
    }
    return weatherType::Null;
}

// Fog and sky are given back only if this spot's flags say it changes them, but all weather is
// hidden regardless of what the roll chose.
void SingleWeather::OnDisable() {
    WeatherMgr* mgr = WeatherMgr::Instance();
    if (!mgr) return;
    mgr->HideAllWeather();
    if (isUseFog) mgr->BackFog(0.f, changeTime);
    if (isChangeSky) mgr->BackSky(skyChangeTime);
}
