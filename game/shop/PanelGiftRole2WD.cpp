#include "game/shop/PanelGiftRole2WD.h"

#include "game/core/Data.h"

int PanelGiftRole2WD::buyBackCalls = 0;
int PanelGiftRole2WD::openCalls = 0;

bool PanelGiftRole2WD::CheckBuy() {
    return Data::self && Data::self->saveBuyGiftWDX_30;
}

void PanelGiftRole2WD::OpenPanel(bool) {
    ++openCalls;
}

void PanelGiftRole2WD::BuyBack() {
    ++buyBackCalls;
}
