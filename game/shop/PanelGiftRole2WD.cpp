#include "game/shop/PanelGiftRole2WD.h"

int PanelGiftRole2WD::buyBackCalls = 0;

void PanelGiftRole2WD::BuyBack() {
    ++buyBackCalls;
}
