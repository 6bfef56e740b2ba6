#include "game/shop/PanelVip.h"

std::vector<int> PanelVip::grants;
std::vector<bool> PanelVip::openCalls;

void PanelVip::BuyVip(int index) {
    grants.push_back(index);
}

void PanelVip::OpenPanel(bool gamesuccesspop) {
    openCalls.push_back(gamesuccesspop);
}
