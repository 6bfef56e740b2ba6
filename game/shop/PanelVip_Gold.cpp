/*
 * Binds the shared tier panel to tier 0; Awake publishes the instance in self, and the static
 * calls start from it.
 */
#include "game/shop/PanelVip_Gold.h"

#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"

PanelVip_Gold* PanelVip_Gold::self = nullptr;

void PanelVip_Gold::Register(eng::TypeBuilder<PanelVip_Gold>& t) {
    t.base<PanelVipTier>();
}

void PanelVip_Gold::Awake() {
    self = this;
    PanelVipTier::Awake();
}

void PanelVip_Gold::OnDestroy() {
    // Clears self only while it still points here, so destroying an older instance keeps a newer
    // one reachable.
    if (self == this) self = nullptr;
}

bool PanelVip_Gold::bePanelActive() {
    return IsShown(self);
}

void PanelVip_Gold::OpenPanel(bool gamesuccesspop) {
    if (PanelVip_Gold* panel = FindPanel(self, panelName))
        panel->openPanel(gamesuccesspop);
    else
        eng::Log::Error("PanelVip_Gold: no panel \"", panelName, "\" under the UI canvas");
}
