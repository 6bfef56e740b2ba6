#include "game/shop/PanelGiftSpecialGold.h"

bool PanelGiftSpecialGold::saveGiftSpecialGold = false;
int PanelGiftSpecialGold::buyBackCalls = 0;

void PanelGiftSpecialGold::BuyBack() {
    ++buyBackCalls;
}

int PanelGiftSpecialGold::openCalls = 0;

bool PanelGiftSpecialGold::CheckBuy() {
    return saveGiftSpecialGold;
}

void PanelGiftSpecialGold::OpenPanel(bool) {
    ++openCalls;
}
