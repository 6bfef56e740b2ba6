/*
 * Gives the shared selection screen its plane behaviour: it works on Data's curFollowCI and
 * decides where start and back lead. Start refuses an unowned plane, otherwise hides the panel and
 * hands over to UiMgr's loadGameData. Back depends on showSelectChapter, set when the panel opens:
 * true returns to the chapter hub, false to the tank screen. The static entry points go through
 * self, which is set in Awake and cleared in OnDestroy.
 */
#include "game/garage/PanelSelectPlane.h"

#include "game/services/TarvicManager.h"
#include "game/shop/PanelBuyRoleTips.h"
#include "game/shop/PanelGiftVideo.h"
#include "game/shop/ShowGiftBox.h"

#include "engine/core/TypeBuilder.h"
#include "game/core/Data.h"
#include "game/garage/PanelSelectChapter.h"
#include "game/garage/PanelSelectTank.h"
#include "game/level/PanelTeach.h"
#include "game/services/ADControl.h"
#include "game/services/Logment.h"
#include "game/services/PageLog.h"
#include "game/ui/PanelShowTips.h"
#include "game/ui/UiMgr.h"

using namespace eng;

PanelSelectPlane* PanelSelectPlane::self = nullptr;

void PanelSelectPlane::Register(TypeBuilder<PanelSelectPlane>& t) {
    t.base<PanelSelectRole>()
        .field("planeBtnContrl", &PanelSelectPlane::planeBtnContrl)
        .method("BtnBack", &PanelSelectPlane::BtnBack);
}

void PanelSelectPlane::Awake() {
    self = this;
    PanelSelectRole::Awake();
}

void PanelSelectPlane::OnDestroy() {
    // The comparison keeps a late destroy of an older panel from clearing the pointer of a newer
    // one.
    if (self == this) self = nullptr;
}

bool PanelSelectPlane::bePanelActive() {
    return IsShown(self);
}

void PanelSelectPlane::OpenPanel(bool showSelectChapter, bool showproperty, bool bebacktank) {
    if (PanelSelectPlane* panel = FindPanel(self, panelName))
        panel->openPanel(showSelectChapter, showproperty, bebacktank);
}

void PanelSelectPlane::ShowPushGift() {
    // The video gift is offered only when no gift box was shown, so the two do not stack.
    if (!ShowGiftBox::beShowGiftBox(GiftBoxPathEnum::Path_SelectPlane)) PanelGiftVideo::OpenPanel(RoleType::T_Plane);
    if (ADControl* ad = ADControl::instance) ad->bePushVideoByPlaneDebirs = false;
}

void PanelSelectPlane::BtnStart(bool showTip) {
    Data* d = Data::self;
    if (!d) return;
    if (PanelTeach* teach = PanelTeach::self)
        teach->SetFreeTeach(nullptr, Vector3::zero(), false, TeachFingerDic::F_LeftDown);
    const Data::SavePlayer* rec = d->GetSavePlayer(RoleType::T_Plane, d->curFollowCI);
    // A missing record counts as not owned, like level 0. With showTip false the ownership test is
    // skipped and the start goes through.
    if (showTip && (!rec || rec->level <= 0)) {
        if (TarvicManager* tarvic = TarvicManager::self;
            rec && tarvic && !tarvic->JudgeChannel() && tarvic->bePopRole) {
            PanelBuyRoleTips::OpenPanel(RoleType::T_Plane, d->curFollowCI);
            return;
        }
        // Falls back to the first plane. The index is set before changeRoleShow, which saves it
        // and slides the new model in.
        d->curFollowCI = 0;
        changeRoleShow(true);
        if (UiMgr::self)
            if (PanelShowTips* tips = UiMgr::self->panelShowTips.get()) tips->ShowWordTips("角色尚未购买！");
        return;
    }
    if (!showSelectChapter && Logment::self)
        Logment::self->setPageGoto(PageLog(PageEnum::Page_Btn, "开始", LogmentPathEnum::Path_SelectChapter));
    exitPanel();
    if (UiMgr::self) UiMgr::self->loadGameData(showSelectChapter, false);
    HideCarport();
}

void PanelSelectPlane::BtnBack() {
    if (!showSelectChapter) {
        if (Logment::self)
            Logment::self->setPageGoto(PageLog(PageEnum::Page_Btn, "返回", LogmentPathEnum::Path_SelectTank));
        exitPanel();
        PanelSelectTank::OpenPanel(false, false, true);
        return;
    }
    exitPanel();
    if (Data* d = Data::self) {
        const Data::SavePlayer* rec = d->GetSavePlayer(RoleType::T_Plane, d->curFollowCI);
        // Browsing may have left an unowned plane current, so the hub gets the one GetRoleILock
        // picks instead.
        if (!rec || rec->level <= 0) d->curFollowCI = d->GetRoleILock(RoleType::T_Plane);
    }
    PanelSelectChapter::OpenPanel(false, false, false);
    HideCarport();
}
