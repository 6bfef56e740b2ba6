#include "game/shop/PanelFlowerExchange.h"

#include "engine/core/Random.h"
#include "engine/store/PlayerPrefs.h"
#include "game/services/TarvicManager.h"

int PanelFlowerExchange::GetFlowerForEndLevel(int chapterI, bool) {
    if (!TarvicManager::self || !TarvicManager::self->beLaborDay) return 0;
    const int base = (chapterI < 0 ? 0 : chapterI) / 5;
    int n = eng::Random::Range(base + 1, base + 2);
    const int today = eng::PlayerPrefs::GetInt("getFlowerNumInDay", 0);
    if (today > 100)
        n /= 3;
    else if (today > 50)
        n /= 2;
    eng::PlayerPrefs::SetInt("getFlowerNumInDay", today + n);
    return n;
}
