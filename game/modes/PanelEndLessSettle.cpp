#include "game/modes/PanelEndLessSettle.h"

int PanelEndLessSettle::openCalls = 0;

void PanelEndLessSettle::OpenPanel() {
    ++openCalls;
}
