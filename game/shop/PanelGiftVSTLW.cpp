#include "game/shop/PanelGiftVSTLW.h"

int PanelGiftVSTLW::buyBackCalls = 0;

void PanelGiftVSTLW::BuyBack() {
    ++buyBackCalls;
}

std::vector<WatchVideoType> PanelGiftVSTLW::openCalls;

void PanelGiftVSTLW::OpenPanel(WatchVideoType type) {
    openCalls.push_back(type);
}
