#include "game/level/TeachMgr.h"

int TeachMgr::loadCalls = 0;
int TeachMgr::saveCalls = 0;

void TeachMgr::GetTeachItemTimes() {
    ++loadCalls;
}

void TeachMgr::SaveTeachItemTimes() {
    ++saveCalls;
}
