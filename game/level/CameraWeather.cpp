/*
 * Reapplies the current fog zone's weather on disable, provided that zone uses weather.
 */
#include "game/level/CameraWeather.h"

#include "game/level/FogTrigger.h"
#include "game/level/WeatherMgr.h"

void CameraWeather::OnDisable() {
    WeatherMgr* mgr = WeatherMgr::Instance();
    FogTrigger* zone = mgr ? mgr->curFogTrigger.get() : nullptr;
    if (zone && zone->isUseWeather) zone->ApplyWeather();
}
