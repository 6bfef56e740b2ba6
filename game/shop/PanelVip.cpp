#include "game/shop/PanelVip.h"

std::vector<int> PanelVip::grants;

void PanelVip::BuyVip(int index) {
    grants.push_back(index);
}
