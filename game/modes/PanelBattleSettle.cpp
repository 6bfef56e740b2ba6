#include "game/modes/PanelBattleSettle.h"

#include "engine/core/GameObject.h"

PanelBattleSettle* PanelBattleSettle::self = nullptr;
int PanelBattleSettle::successNum = 0;

void PanelBattleSettle::Awake() {
    self = this;
}

void PanelBattleSettle::OnDestroy() {
    if (self == this) self = nullptr;
}

bool PanelBattleSettle::bePanelActive() {
    return self && self->gameObject().activeInHierarchy();
}

