#include "game/shop/PanelGiftRole2ZY_001.h"

int PanelGiftRole2ZY_001::buyBackCalls = 0;

void PanelGiftRole2ZY_001::BuyBack() {
    ++buyBackCalls;
}

int PanelGiftRole2ZY_001::openCalls = 0;

void PanelGiftRole2ZY_001::OpenPanel() {
    ++openCalls;
}
