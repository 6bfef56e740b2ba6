#include "game/garage/EnargyMgr.h"

EnargyMgr* EnargyMgr::self = nullptr;

void EnargyMgr::Awake() {
    self = this;
}

void EnargyMgr::OnDestroy() {
    if (self == this) self = nullptr;
}

bool EnargyMgr::updateEnargy(int num) {
    if (num < 0 && curEnargy < 1) return false;
    const long long next = static_cast<long long>(curEnargy) + num;
    curEnargy = static_cast<int>(next >= MAX_NUM ? MAX_NUM : next < 0 ? 0 : next);
    return true;
}

void EnargyMgr::AddEnargy(int num) {
    curEnargy += num;
}
