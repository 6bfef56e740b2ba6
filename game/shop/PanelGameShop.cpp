#include "game/shop/PanelGameShop.h"

#include "engine/core/GameObject.h"

PanelGameShop* PanelGameShop::self = nullptr;

void PanelGameShop::Awake() {
    self = this;
}

void PanelGameShop::OnDestroy() {
    if (self == this) self = nullptr;
}

bool PanelGameShop::bePanelActive() {
    return self && self->gameObject().activeInHierarchy();
}

int PanelGameShop::openCalls = 0;
int PanelGameShop::lastViewIndex = 0;

void PanelGameShop::OpenPanel() {
    ++openCalls;
    lastViewIndex = 0;
}

void PanelGameShop::ShowViewIndex(int index) {
    lastViewIndex = index;
}
