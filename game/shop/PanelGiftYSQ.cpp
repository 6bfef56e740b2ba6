#include "game/shop/PanelGiftYSQ.h"

int PanelGiftYSQ::buyBackCalls = 0;

void PanelGiftYSQ::BuyBack() {
    ++buyBackCalls;
}

int PanelGiftYSQ::openCalls = 0;

void PanelGiftYSQ::OpenPanel(bool) {
    ++openCalls;
}
