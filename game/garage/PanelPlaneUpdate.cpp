/*
 * Gives the shared upgrade screen its plane form: opening, closing and the way back to plane
 * selection. OpenPanel stores the caller's chapter flag before it activates the object, and
 * BtnBack hands the same flag on once the camera allows leaving.
 */
#include "game/garage/PanelPlaneUpdate.h"

#include "engine/core/TypeBuilder.h"
#include "game/garage/PanelSelectPlane.h"
#include "game/services/Logment.h"
#include "game/services/PageLog.h"

using namespace eng;

PanelPlaneUpdate* PanelPlaneUpdate::self = nullptr;

void PanelPlaneUpdate::Register(TypeBuilder<PanelPlaneUpdate>& t) {
    t.base<PanelRoleUpdate>()
        .field("planeBtnContrl", &PanelPlaneUpdate::planeBtnContrl)
        .method("BtnBack", &PanelPlaneUpdate::BtnBack);
}

void PanelPlaneUpdate::Awake() {
    self = this;
    PanelRoleUpdate::Awake();
}

void PanelPlaneUpdate::OnDestroy() {
    // Cleared only by the instance that owns it, so a panel destroyed late cannot wipe a newer
    // one's registration.
    if (self == this) self = nullptr;
}

bool PanelPlaneUpdate::bePanelActive() {
    return IsShown(self);
}

void PanelPlaneUpdate::OpenPanel(bool showSelectChapter) {
    PanelPlaneUpdate* panel = FindPanel(self, panelName);
    if (!panel) return;
    panel->showSelectChapter = showSelectChapter;
    panel->gameObject().SetActive(true);
}

void PanelPlaneUpdate::BtnBack() {
    if (!CanLeaveOrBrowse()) return;
    if (Logment::self)
        Logment::self->setPageGoto(PageLog(PageEnum::Page_Btn, "返回", LogmentPathEnum::Path_SelectPlane));
    gameObject().SetActive(false);
    PanelSelectPlane::OpenPanel(showSelectChapter, true, false);
    MoveCameraOut();
}
