#include "game/shop/PanelSevenLogin.h"

int PanelSevenLogin::loadCalls = 0;
int PanelSevenLogin::saveCalls = 0;

void PanelSevenLogin::getSevelLoginData() {
    ++loadCalls;
}

void PanelSevenLogin::saveSevenLoginData() {
    ++saveCalls;
}
