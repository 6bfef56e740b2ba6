#include "game/modes/PanelBattleRank.h"

PanelBattleRank* PanelBattleRank::self = nullptr;
int PanelBattleRank::openCalls = 0;

void PanelBattleRank::OpenPanel() {
    ++openCalls;
    if (FindPanel(self, panelName)) self->gameObject().SetActive(true);
}
