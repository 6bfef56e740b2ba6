/*
 * Sells tier 2 through the shared tier panel and also serves the strengthen offer of the battle
 * result. OpenPanel remembers which use it was, and exitPanel acts on that after the shared
 * closing steps.
 */
#include "game/shop/PanelVip_ZhiZun.h"

#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "game/core/Data.h"
#include "game/modes/PanelBattleSettle.h"
#include "game/shop/PanelVip.h"

PanelVip_ZhiZun* PanelVip_ZhiZun::self = nullptr;
int PanelVip_ZhiZun::openCalls = 0;

void PanelVip_ZhiZun::Register(eng::TypeBuilder<PanelVip_ZhiZun>& t) {
    t.base<PanelVipTier>().field("beStrong", &PanelVip_ZhiZun::beStrong);
}

void PanelVip_ZhiZun::Awake() {
    self = this;
    PanelVipTier::Awake();
}

void PanelVip_ZhiZun::OnDestroy() {
    if (self == this) self = nullptr;
}

bool PanelVip_ZhiZun::bePanelActive() {
    return IsShown(self);
}

void PanelVip_ZhiZun::OpenPanel(bool gamesuccesspop, bool beStrong) {
    ++openCalls;
    PanelVip_ZhiZun* panel = FindPanel(self, panelName);
    if (!panel) {
        eng::Log::Error("PanelVip_ZhiZun: no panel \"", panelName, "\" under the UI canvas");
        // Inside a win the sequence goes on as after a declined offer.
        if (gamesuccesspop) PanelVip::GoOnWithTheWin();
        return;
    }
    panel->openPanel(gamesuccesspop);
    // Written on each opening, so a value from an earlier opening does not carry over.
    panel->beStrong = beStrong;
}

void PanelVip_ZhiZun::exitPanel() {
    // Read first, because the base exitPanel clears beGameSuccessPop.
    const bool fromWin = beGameSuccessPop;
    PanelVipTier::exitPanel();
    const Data* d = Data::self;
    // The result screen drops its strengthen offer only once saveVip3 is set; closing without it
    // leaves the offer up.
    if (!fromWin && beStrong && d && d->saveVip3 && PanelBattleSettle::bePanelActive())
        PanelBattleSettle::self->SetShowStrong(false);
}
