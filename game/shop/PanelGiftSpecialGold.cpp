#include "game/shop/PanelGiftSpecialGold.h"

bool PanelGiftSpecialGold::saveGiftSpecialGold = false;
int PanelGiftSpecialGold::buyBackCalls = 0;

void PanelGiftSpecialGold::BuyBack() {
    ++buyBackCalls;
}
