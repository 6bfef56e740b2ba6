#include "game/shop/PanelVip_Diamond.h"

int PanelVip_Diamond::openCalls = 0;

void PanelVip_Diamond::OpenPanel(bool) {
    ++openCalls;
}
