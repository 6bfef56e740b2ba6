/*
 * Ties the shared button strip to the tank screens: it supplies the current tank, refreshes
 * whichever tank panel is open and leads from selection to upgrade. That last path closes one
 * panel, opens the other and starts the garage camera's move.
 */
#include "game/garage/TanksBtnCntrl.h"

#include "engine/core/TypeBuilder.h"
#include "game/core/Data.h"
#include "game/garage/CameraChange.h"
#include "game/garage/PanelCarport.h"
#include "game/garage/PanelSelectTank.h"
#include "game/garage/PanelTankUpdate.h"
#include "game/services/Logment.h"
#include "game/services/PageLog.h"

using namespace eng;

void TanksBtnCntrl::Register(TypeBuilder<TanksBtnCntrl>& t) {
    t.base<RoleBtnStrip>().method("BtnMaxLv", &TanksBtnCntrl::BtnMaxLv);
}

int TanksBtnCntrl::CurrentRole() const {
    return Data::self ? Data::self->curPlayerI : 0;
}

bool TanksBtnCntrl::SelectionShown() const {
    return PanelSelectTank::bePanelActive();
}

void TanksBtnCntrl::updatePanelDetials() {
    // self is used only after bePanelActive has confirmed that the panel is open.
    if (PanelSelectTank::bePanelActive()) PanelSelectTank::self->showDetials(false);
    if (PanelTankUpdate::bePanelActive()) PanelTankUpdate::self->showDetials(false);
}

void TanksBtnCntrl::BtnLoadProperty() {
    PanelCarport* garage = PanelCarport::self;
    CameraChange* cam = garage ? garage->camerachange.get() : nullptr;
    // Only while the garage camera rests: a second tap during the move would stack the moves.
    if (cam && cam->cameraMoveType != CameraMoveType::NOMAL) return;
    if (Logment::self)
        Logment::self->setPageGoto(PageLog(PageEnum::Page_Btn, "升级", LogmentPathEnum::Path_TankUpdate));
    // Read before exitPanel, so that closing the panel cannot affect the value handed to the
    // upgrade panel.
    const bool fromHub = PanelSelectTank::self && PanelSelectTank::self->showSelectChapter;
    if (PanelSelectTank::self) PanelSelectTank::self->exitPanel();
    PanelTankUpdate::OpenPanel(fromHub);
    // The move starts after the panels have changed over; without a garage the upgrade panel still
    // opens.
    if (garage) garage->setCameraMoveChange(CameraMoveType::MOVEIN, garage->carportType, {});
}
