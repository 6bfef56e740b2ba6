#include "game/shop/PanelVip_ZhiZun.h"

int PanelVip_ZhiZun::openCalls = 0;

void PanelVip_ZhiZun::OpenPanel(bool, bool) {
    ++openCalls;
}
