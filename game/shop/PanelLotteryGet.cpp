#include "game/shop/PanelLotteryGet.h"

#include "engine/core/Log.h"

PanelLotteryGet* PanelLotteryGet::self = nullptr;

void PanelLotteryGet::OpenPanel() {
    if (FindPanel(self, panelName))
        self->gameObject().SetActive(true);
    else
        eng::Log::Error("PanelLotteryGet: no panel template \"", panelName, "\"");
}
