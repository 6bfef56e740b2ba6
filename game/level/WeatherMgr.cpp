#include "game/level/WeatherMgr.h"

#include "engine/core/GameObject.h"

WeatherMgr* WeatherMgr::self = nullptr;
int WeatherMgr::initCalls = 0;

void WeatherMgr::Awake() {
    self = this;
    eng::Object::DontDestroyOnLoad(&gameObject());
}

void WeatherMgr::OnDestroy() {
    if (self == this) self = nullptr;
}
