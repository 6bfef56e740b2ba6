#include "game/level/PanelGamePause.h"

int PanelGamePause::openCalls = 0;

void PanelGamePause::OpenPanel() {
    ++openCalls;
}
