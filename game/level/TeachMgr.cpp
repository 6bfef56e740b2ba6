#include "game/level/TeachMgr.h"

int TeachMgr::loadCalls = 0;
int TeachMgr::saveCalls = 0;
std::vector<int> TeachMgr::saveTeachItemTimes(17, 0);
std::vector<int> TeachMgr::teachMaxTimes(17, 1);

void TeachMgr::GetTeachItemTimes() {
    ++loadCalls;
}

void TeachMgr::SaveTeachItemTimes() {
    ++saveCalls;
}

bool TeachMgr::CheckTeachOver(TeachEnum step) {
    const int i = static_cast<int>(step) - 1;
    if (i < 0 || i >= static_cast<int>(saveTeachItemTimes.size())) return false;
    const int times = saveTeachItemTimes[i];
    if (times == -2) return true;
    const int max = i < static_cast<int>(teachMaxTimes.size()) ? teachMaxTimes[i] : -1;
    return max >= 0 && times >= max;
}

void TeachMgr::setTeachTimes(TeachEnum step, int count) {
    const int i = static_cast<int>(step) - 1;
    if (i < 0) return;
    if (i >= static_cast<int>(saveTeachItemTimes.size())) saveTeachItemTimes.resize(i + 1, 0);
    int& times = saveTeachItemTimes[i];
    times = count == -2 ? -2 : times == -2 ? -2 : times + count;
    SaveTeachItemTimes();
}
