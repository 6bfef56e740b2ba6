#include "game/shop/PanelVip_Gold.h"

int PanelVip_Gold::openCalls = 0;

void PanelVip_Gold::OpenPanel(bool) {
    ++openCalls;
}
