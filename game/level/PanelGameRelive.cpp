#include "game/level/PanelGameRelive.h"

#include "game/ui/GamePanel.h"

int PanelGameRelive::openCalls = 0;

void PanelGameRelive::OpenPanel() {
    ++openCalls;
    if (GamePanel::self) GamePanel::self->SetJoySticMove();
}
