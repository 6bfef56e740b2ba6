#include "game/modes/FlyEnemyWaveCreat.h"

#include <algorithm>

FlyEnemyWaveCreat* FlyEnemyWaveCreat::self = nullptr;

void FlyEnemyWaveCreat::Awake() {
    self = this;
}

void FlyEnemyWaveCreat::OnDestroy() {
    if (self == this) self = nullptr;
}

void FlyEnemyWaveCreat::RemoveFlyEnemy(eng::GameObject* obj) {
    std::erase_if(flyEnemys, [obj](const eng::Ref<eng::GameObject>& r) { return !r || r.get() == obj; });
}
