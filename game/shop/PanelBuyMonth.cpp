#include "game/shop/PanelBuyMonth.h"

int PanelBuyMonth::loadCalls = 0;
int PanelBuyMonth::saveCalls = 0;

void PanelBuyMonth::SetReadData() {
    ++loadCalls;
}

void PanelBuyMonth::SetSaveData() {
    ++saveCalls;
}

void PanelBuyMonth::OpenPanel(bool beShowGift) {
    (void)beShowGift;
}
