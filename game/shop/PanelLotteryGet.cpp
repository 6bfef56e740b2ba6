#include "game/shop/PanelLotteryGet.h"

#include "engine/core/Log.h"
#include "game/ui/UiMgr.h"

PanelLotteryGet* PanelLotteryGet::self = nullptr;

void PanelLotteryGet::OpenPanel() {
    if (!self && UiMgr::self)
        if (eng::Transform* t = UiMgr::self->GetPanel(panelName))
            self = t->gameObject().GetComponent<PanelLotteryGet>();
    if (self)
        self->gameObject().SetActive(true);
    else
        eng::Log::Error("PanelLotteryGet: no panel template \"", panelName, "\"");
}
