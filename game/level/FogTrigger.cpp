/*
 * Changes fog, weather and sky through the shared WeatherMgr when a zone is triggered. The trigger
 * is either the tank's entry or a wave of the spawner on the same object, and isTrigger lets it
 * fire once per enabling. Both paths end in triggerFunc, where the fog, weather and sky parts are
 * switched by separate flags; OnDisable undoes the effects.
 */
#include "game/level/FogTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Collider.h"
#include "game/core/Data.h"
#include "game/core/Tool.h"
#include "game/enemies/EnemyCreat.h"
#include "game/player/Player.h"

using namespace eng;

void FogTrigger::Register(TypeBuilder<FogTrigger>& t) {
    // Left out of this list are isTrigger and ec, which OnEnable sets afresh.
    t.field("isUseFog", &FogTrigger::isUseFog)
        .field("type", &FogTrigger::type)
        .field("delayTime", &FogTrigger::delayTime)
        .field("changeTime", &FogTrigger::changeTime)
        .field("changeColor", &FogTrigger::changeColor)
        .field("isUseWeather", &FogTrigger::isUseWeather)
        .field("_weatherType", &FogTrigger::_weatherType)
        .field("isBig", &FogTrigger::isBig)
        .field("num", &FogTrigger::num)
        .field("pos", &FogTrigger::pos)
        .field("weatherDelay", &FogTrigger::weatherDelay)
        .field("isBossCamera", &FogTrigger::isBossCamera)
        .field("isChangeSky", &FogTrigger::isChangeSky)
        .field("skyColor", &FogTrigger::skyColor)
        .field("skyChangeTime", &FogTrigger::skyChangeTime)
        .field("skyDelayTime", &FogTrigger::skyDelayTime)
        .field("isUseWaveNum", &FogTrigger::isUseWaveNum)
        .field("waveNum", &FogTrigger::waveNum);
}

void FogTrigger::OnEnable() {
    isTrigger = false;
    ec = gameObject().GetComponent<EnemyCreat>();
}

void FogTrigger::Update() {
    if (isTrigger || !ec) return;
    // CurWaveI counts from 0 and waveNum from 1: a waveNum of 3 fires while CurWaveI is 2.
    if (ec->CurWaveI + 1 == waveNum) {
        isTrigger = true;
        triggerFunc();
    }
}

void FogTrigger::OnTriggerEnter(Collider& other) {
    if (isTrigger || isUseWaveNum) return;
    const Data* d = Data::self;
    // The Player must sit on the touching object itself; a collider on a child of the tank does
    // not count here.
    if (!d || other.gameObject().layer() != d->playerLayer || !other.gameObject().GetComponent<Player>()) return;
    isTrigger = true;
    triggerFunc();
}

void FogTrigger::ApplyWeather() {
    WeatherMgr* mgr = WeatherMgr::Instance();
    if (!mgr) return;
    if (_weatherType == weatherType::Null)
        mgr->HideAllWeather();
    else
        mgr->SetWeather(_weatherType, num, pos, isBig);
}

void FogTrigger::triggerFunc() {
    WeatherMgr* mgr = WeatherMgr::Instance();
    // isTrigger is already set by the callers, so without a manager the zone stays spent until it
    // is enabled again.
    if (!mgr) return;
    if (isUseFog) {
        mgr->curFogTrigger = this;
        if (type == FogTriggerType::退出)
            mgr->BackFog(0.f, changeTime);
        else
            mgr->ChangeFog(delayTime, changeTime, changeColor);
    }
    // With isBossCamera set, the weather is not started here; ApplyWeather is public so that it
    // can be applied later.
    if (isUseWeather && !isBossCamera) {
        Ref<FogTrigger> me(this);
        Tool::SetCoroutine(
            this,
            [me] {
                // The delay may outlast the zone, so the callback holds a Ref and does nothing
                // once the zone is gone.
                if (FogTrigger* t = me.get()) t->ApplyWeather();
            },
            weatherDelay, false);
    }
    if (isChangeSky) mgr->ChangeSky(skyDelayTime, skyChangeTime, skyColor);
}

void FogTrigger::OnDisable() {
    WeatherMgr* mgr = WeatherMgr::Instance();
    if (!mgr) return;
    mgr->curFogTrigger = nullptr;
    mgr->HideAllWeather();
    if (isUseFog) mgr->BackFog(0.f, changeTime);
    if (isChangeSky) mgr->BackSky(skyChangeTime);
}
