#include "game/shop/PanelGiftRole1CJ.h"

int PanelGiftRole1CJ::buyBackCalls = 0;

void PanelGiftRole1CJ::BuyBack() {
    ++buyBackCalls;
}
