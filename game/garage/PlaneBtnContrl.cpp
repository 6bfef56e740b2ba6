/*
 * Gives the shared button strip its plane side: the current plane, whether the selection screen is
 * up, and which screens to redraw after a purchase. It also handles the step from selection to
 * upgrading, which closes one screen, opens the other and moves the camera in.
 */
#include "game/garage/PlaneBtnContrl.h"

#include "engine/core/TypeBuilder.h"
#include "game/core/Data.h"
#include "game/garage/CameraChange.h"
#include "game/garage/PanelCarport.h"
#include "game/garage/PanelPlaneUpdate.h"
#include "game/garage/PanelSelectPlane.h"
#include "game/services/Logment.h"
#include "game/services/PageLog.h"

using namespace eng;

// The base registers the shared fields and buttons; BtnMaxLevel is added here because it is a
// member of this class.
void PlaneBtnContrl::Register(TypeBuilder<PlaneBtnContrl>& t) {
    t.base<RoleBtnStrip>().method("BtnMaxLevel", &PlaneBtnContrl::BtnMaxLevel);
}

int PlaneBtnContrl::CurrentRole() const {
    return Data::self ? Data::self->curFollowCI : 0;
}

bool PlaneBtnContrl::SelectionShown() const {
    return PanelSelectPlane::bePanelActive();
}

void PlaneBtnContrl::updatePanelDetials() {
    // Each screen is tested on its own, and the test comes before self is used.
    if (PanelSelectPlane::bePanelActive()) PanelSelectPlane::self->showDetials(false);
    if (PanelPlaneUpdate::bePanelActive()) PanelPlaneUpdate::self->showDetials(false);
}

void PlaneBtnContrl::BtnLoadProperty() {
    PanelCarport* garage = PanelCarport::self;
    CameraChange* cam = garage ? garage->camerachange.get() : nullptr;
    // Only while the garage camera rests: a second tap during the move would stack the moves.
    if (cam && cam->cameraMoveType != CameraMoveType::NOMAL) return;
    if (Logment::self)
        Logment::self->setPageGoto(PageLog(PageEnum::Page_Btn, "升级", LogmentPathEnum::Path_PlaneUpdate));
    // Read before exitPanel, so the upgrade screen gets the flag as it stood at the tap. Without a
    // garage the screens still change and only the camera move is left out.
    const bool fromHub = PanelSelectPlane::self && PanelSelectPlane::self->showSelectChapter;
    if (PanelSelectPlane::self) PanelSelectPlane::self->exitPanel();
    PanelPlaneUpdate::OpenPanel(fromHub);
    if (garage) garage->setCameraMoveChange(CameraMoveType::MOVEIN, garage->carportType, {});
}
