/*
 * Gives the shared selection screen its tank behaviour, working on Data's curPlayerI.
 * showSelectChapter, set at opening, picks the route: when false, start goes on to the plane
 * screen and back to the main menu; when true, both lead to the chapter hub. Unlike planes, an
 * unowned tank can be started with if its record says it was tried by video, and this screen also
 * makes that trial offer.
 */
#include "game/garage/PanelSelectTank.h"

#include "engine/core/TypeBuilder.h"
#include "game/core/Data.h"
#include "game/garage/PanelSelectChapter.h"
#include "game/garage/PanelSelectPlane.h"
#include "game/garage/PanelTryRoleByVideo.h"
#include "game/level/PanelTeach.h"
#include "game/services/ADControl.h"
#include "game/services/Logment.h"
#include "game/services/PageLog.h"
#include "game/services/TarvicManager.h"
#include "game/shop/PanelBuyRoleTips.h"
#include "game/shop/PanelGiftVideo.h"
#include "game/shop/PanelShowVideo.h"
#include "game/shop/ShowGiftBox.h"
#include "game/ui/PanelMainMenu.h"
#include "game/ui/PanelShowTips.h"
#include "game/ui/UiMgr.h"

using namespace eng;

PanelSelectTank* PanelSelectTank::self = nullptr;

void PanelSelectTank::Register(TypeBuilder<PanelSelectTank>& t) {
    t.base<PanelSelectRole>()
        .field("tanksBtnContrl", &PanelSelectTank::tanksBtnContrl)
        .field("tryTip", &PanelSelectTank::tryTip)
        .method("BtnBack", &PanelSelectTank::BtnBack);
}

void PanelSelectTank::Awake() {
    self = this;
    PanelSelectRole::Awake();
}

void PanelSelectTank::OnDestroy() {
    // Only the panel that self points to clears it, so a newer instance stays reachable.
    if (self == this) self = nullptr;
}

bool PanelSelectTank::bePanelActive() {
    return IsShown(self);
}

void PanelSelectTank::OpenPanel(bool showSelectChapter, bool showproperty, bool bebackplane) {
    if (PanelSelectTank* panel = FindPanel(self, panelName))
        panel->openPanel(showSelectChapter, showproperty, bebackplane);
}

void PanelSelectTank::RedrawExtras() {
    const Data* d = Data::self;
    // The list is indexed directly, so the range is checked first; an index outside it gives no
    // record and hides the tip.
    const Data::SavePlayer* rec = d && d->curPlayerI >= 0 && d->curPlayerI < static_cast<int>(d->_savePlayers.size())
                                      ? &d->_savePlayers[d->curPlayerI]
                                      : nullptr;
    // The tip marks a tank that can be used through a video trial but is not owned; buying it
    // raises the level above 0 and hides the tip.
    if (GameObject* tip = tryTip.get()) tip->SetActive(rec && rec->beTryByVideo && rec->level <= 0);
}

void PanelSelectTank::BtnStart(bool showTip) {
    Data* d = Data::self;
    if (!d) return;
    if (PanelTeach* teach = PanelTeach::self)
        teach->SetFreeTeach(nullptr, Vector3::zero(), false, TeachFingerDic::F_LeftDown);
    const Data::SavePlayer* rec = d->GetSavePlayer(RoleType::T_Tank, d->curPlayerI);
    // Refuses only a tank that has a record, is not owned and has no trial. A missing record
    // passes, as does any tank when showTip is false.
    if (showTip && rec && rec->level <= 0 && !rec->beTryByVideo) {
        if (TarvicManager* tarvic = TarvicManager::self; tarvic && !tarvic->JudgeChannel() && tarvic->bePopRole) {
            PanelBuyRoleTips::OpenPanel(RoleType::T_Tank, d->curPlayerI);
            return;
        }
        // Index 0 must be set before changeRoleShow, which saves it and starts the slide to that
        // tank.
        d->curPlayerI = 0;
        changeRoleShow(true);
        if (UiMgr::self)
            if (PanelShowTips* tips = UiMgr::self->panelShowTips.get()) tips->ShowWordTips("角色尚未购买！");
        return;
    }
    if (!showSelectChapter && Logment::self)
        Logment::self->setPageGoto(PageLog(PageEnum::Page_Btn, "开始", LogmentPathEnum::Path_SelectPlane));
    exitPanel();
    if (!showSelectChapter) {
        // The last argument marks a switch from this screen, so the plane screen swings the camera
        // over. The carport is therefore not hidden on this route, while the hub route hides it.
        PanelSelectPlane::OpenPanel(false, false, true);
    } else {
        PanelSelectChapter::OpenPanel(true, false, false);
        HideCarport();
    }
}

void PanelSelectTank::BtnBack() {
    exitPanel();
    if (showSelectChapter) {
        if (Data* d = Data::self) {
            const Data::SavePlayer* rec = d->GetSavePlayer(RoleType::T_Tank, d->curPlayerI);
            // The hub should not be left with a tank that was merely browsed, so an unowned one is
            // replaced by GetRoleILock's choice. This also drops a tank held only on trial.
            if (!rec || rec->level <= 0) d->curPlayerI = d->GetRoleILock(RoleType::T_Tank);
        }
        PanelSelectChapter::OpenPanel(false, false, false);
    } else {
        PanelMainMenu::OpenPanel();
    }
    HideCarport();
}

void PanelSelectTank::ShowPushGift() {
    // The offers are tried in order and the first that reports success ends the chain, so the
    // trial is considered only after the other three decline.
    if (!ShowGiftBox::beShowGiftBox(GiftBoxPathEnum::Path_SelectTank) && !PanelShowVideo::OpenPanel() &&
        !PanelGiftVideo::OpenPanel(RoleType::T_Tank))
        CheckTryRole();
    if (ADControl* ad = ADControl::instance) ad->bePushVideoByTankDebirs = false;
}

bool PanelSelectTank::CheckTryRole() {
    const Data* d = Data::self;
    ADControl* ad = ADControl::instance;
    if (!d || !ad || !ad->HasAd(WatchVideoSite::冰雪机甲试用)) return false;
    // The trial is for index 6 alone, with a chapter index of 5 or more. The size test protects
    // the direct access below.
    if (d->selectChapterI <= 4 || d->curPlayerI != 6 || d->_savePlayers.size() <= 6) return false;
    const Data::SavePlayer& rec = d->_savePlayers[6];
    // A count of 0 to 4 earlier trials still allows the offer; 5 ends it. Owning the tank or
    // holding a trial already rules it out too.
    if (rec.level > 0 || rec.beTryByVideo || ADControl::BXJJTryTimesByVideo() > 4) return false;
    PanelTryRoleByVideo::OpenPanel(RoleType::T_Tank, 6);
    return true;
}
