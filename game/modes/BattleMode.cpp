#include "game/modes/BattleMode.h"

BattleMode* BattleMode::self = nullptr;

void BattleMode::Awake() {
    self = this;
}

void BattleMode::OnDestroy() {
    if (self == this) self = nullptr;
}
