#include "game/modes/PanelEndLessGetTreasure.h"

int PanelEndLessGetTreasure::openCalls = 0;

void PanelEndLessGetTreasure::OpenPanel() {
    ++openCalls;
}
