#include "game/level/WeatherMgr.h"

WeatherMgr* WeatherMgr::self = nullptr;
int WeatherMgr::initCalls = 0;

void WeatherMgr::Awake() {
    self = this;
}

void WeatherMgr::OnDestroy() {
    if (self == this) self = nullptr;
}
