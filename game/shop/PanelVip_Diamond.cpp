/*
 * Binds the shared tier panel to tier 1 and keeps the current instance in self, from which
 * OpenPanel and bePanelActive work.
 */
#include "game/shop/PanelVip_Diamond.h"

#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"

PanelVip_Diamond* PanelVip_Diamond::self = nullptr;

void PanelVip_Diamond::Register(eng::TypeBuilder<PanelVip_Diamond>& t) {
    t.base<PanelVipTier>();
}

void PanelVip_Diamond::Awake() {
    self = this;
    PanelVipTier::Awake();
}

void PanelVip_Diamond::OnDestroy() {
    // A newer panel may have taken self in its Awake; the older one must not clear it.
    if (self == this) self = nullptr;
}

bool PanelVip_Diamond::bePanelActive() {
    return IsShown(self);
}

void PanelVip_Diamond::OpenPanel(bool gamesuccesspop) {
    if (PanelVip_Diamond* panel = FindPanel(self, panelName))
        panel->openPanel(gamesuccesspop);
    else
        eng::Log::Error("PanelVip_Diamond: no panel \"", panelName, "\" under the UI canvas");
}
