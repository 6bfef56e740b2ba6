#include "game/garage/PanelHeartTips.h"

int PanelHeartTips::openCalls = 0;

void PanelHeartTips::OpenPanel() {
    ++openCalls;
}
