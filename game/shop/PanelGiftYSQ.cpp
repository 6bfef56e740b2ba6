#include "game/shop/PanelGiftYSQ.h"

int PanelGiftYSQ::buyBackCalls = 0;

void PanelGiftYSQ::BuyBack() {
    ++buyBackCalls;
}
