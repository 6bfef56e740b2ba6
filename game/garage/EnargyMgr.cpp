#include "game/garage/EnargyMgr.h"

EnargyMgr* EnargyMgr::self = nullptr;

void EnargyMgr::Awake() {
    self = this;
}

void EnargyMgr::OnDestroy() {
    if (self == this) self = nullptr;
}

void EnargyMgr::AddEnargy(int num) {
    curEnargy += num;
}
