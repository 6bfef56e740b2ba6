/*
 * Opens and closes the tank upgrade screen and leaves the rest to its PanelRoleUpdate base.
 * OpenPanel stores where the selection screen came from, and BtnBack hands that flag back to
 * PanelSelectTank on the way out, so it must survive the whole visit.
 */
#include "game/garage/PanelTankUpdate.h"

#include "engine/core/TypeBuilder.h"
#include "game/garage/PanelSelectTank.h"
#include "game/services/Logment.h"
#include "game/services/PageLog.h"

using namespace eng;

PanelTankUpdate* PanelTankUpdate::self = nullptr;

void PanelTankUpdate::Register(TypeBuilder<PanelTankUpdate>& t) {
    t.base<PanelRoleUpdate>()
        .field("tanksBtnCntrl", &PanelTankUpdate::tanksBtnCntrl)
        .method("BtnBack", &PanelTankUpdate::BtnBack);
}

void PanelTankUpdate::Awake() {
    self = this;
    PanelRoleUpdate::Awake();
}

void PanelTankUpdate::OnDestroy() {
    if (self == this) self = nullptr;
}

bool PanelTankUpdate::bePanelActive() {
    return IsShown(self);
}

void PanelTankUpdate::OpenPanel(bool beBackSelectChapter) {
    PanelTankUpdate* panel = FindPanel(self, panelName);
    if (!panel) return;
    panel->beBackSelectChapter = beBackSelectChapter;
    panel->gameObject().SetActive(true);
}

void PanelTankUpdate::BtnBack() {
    // While the base refuses, the screen stays open and no page change is logged.
    if (!CanLeaveOrBrowse()) return;
    if (Logment::self)
        Logment::self->setPageGoto(PageLog(PageEnum::Page_Btn, "返回", LogmentPathEnum::Path_SelectTank));
    gameObject().SetActive(false);
    PanelSelectTank::OpenPanel(beBackSelectChapter, true, false);
    MoveCameraOut();
}
