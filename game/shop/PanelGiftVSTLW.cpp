#include "game/shop/PanelGiftVSTLW.h"

int PanelGiftVSTLW::buyBackCalls = 0;

void PanelGiftVSTLW::BuyBack() {
    ++buyBackCalls;
}
