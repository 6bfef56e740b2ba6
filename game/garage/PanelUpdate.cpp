/*
 * Runs the upgrade screen of one role. OpenPanel stores the role and the free flag, and
 * showDetials redraws everything from the saved record. Paid, maximum and video upgrades change
 * the level through Data and meet in Leveled, while the free tutorial step does the same work
 * inside BtnUpLv. After an upgrade showPanel refreshes the goal and settle screens that are open,
 * and BtnBack continues the revive tutorial when the screen was opened free.
 */
#include "game/garage/PanelUpdate.h"

#include "engine/core/TypeBuilder.h"
#include "game/core/Data.h"
#include "game/garage/PanelGameSuccess.h"
#include "game/garage/PropertyDetials.h"
#include "game/garage/RoleCostData.h"
#include "game/garage/SettleBtnContrl.h"
#include "game/garage/SortCompent.h"
#include "game/level/GoalPush.h"
#include "game/level/PanelGameFail.h"
#include "game/level/PanelGameRelive.h"
#include "game/level/PanelLevelGoal.h"
#include "game/level/PanelLevelGoalEndLess.h"
#include "game/level/PanelTeach.h"
#include "game/modes/PanelBattlePKGoal.h"
#include "game/modes/PanelEndLessSettle.h"
#include "game/services/ADControl.h"
#include "game/shop/PaymentData.h"
#include "game/ui/PanelShowTips.h"
#include "game/ui/ShowCostBtn.h"
#include "game/ui/UiMgr.h"

using namespace eng;

PanelUpdate* PanelUpdate::self = nullptr;
std::vector<PanelUpdate::Opening> PanelUpdate::openings;

namespace {

void SetShown(const Ref<GameObject>& go, bool show) {
    if (GameObject* g = go.get()) g->SetActive(show);
}

// A matching teachEnum is not enough; the tutorial panel must also be showing.
bool TeachShowing(TeachEnum step) {
    return PanelTeach::bePanelActive() && PanelTeach::self && PanelTeach::self->teachEnum == step;
}

} // namespace

void PanelUpdate::Awake() {
    self = this;
    GameObject* up = btnUPLV ? &btnUPLV->gameObject() : nullptr;
    AddEventListener(std::vector<GameObject*>{btnBack.get(), btnMAXLV.get(), up, btnWatchVideo.get()});
    SetControlPhoneBack();
}

void PanelUpdate::OnDisable() {
    // A tip such as the one from VideoWatched must not outlast the screen.
    if (UiMgr::self)
        if (PanelShowTips* tips = UiMgr::self->panelShowTips.get()) tips->HideAll();
}

void PanelUpdate::OnDestroy() {
    if (self == this) self = nullptr;
}

bool PanelUpdate::bePanelActive() {
    return IsShown(self);
}

void PanelUpdate::OpenPanel(RoleType roleType, int roleI, bool free) {
    // The request is recorded even when the panel cannot be found.
    openings.push_back({roleType, roleI, free});
    if (!FindPanel(self, panelName)) return;
    self->roleType = roleType;
    self->roleI = roleI;
    self->gameObject().SetActive(true);
    self->beFreeUpLv = free;
    // Kept apart from beFreeUpLv, which is cleared once the free step is used, so BtnBack still
    // knows how the screen was opened.
    self->beFreeRelive = free;
    // Activation comes before the flags are set, so the drawing that counts is this one, made with
    // all fields in place.
    self->showDetials();
}

void PanelUpdate::showDetials() {
    ++showDetialsCalls;
    if (SortCompent* s = sortTF.get()) s->showSort(roleType, roleI);
    Data* d = Data::self;
    const Data::SavePlayer* rec = d ? d->GetSavePlayer(roleType, roleI) : nullptr;
    // A role without a record is drawn as level 0.
    curRoleLv = rec ? rec->level : 0;
    SetShown(btnWatchVideo, false);
    const RoleCostData* table = RoleCostData::self;
    const int maxLevel = table ? table->MaxLevel : 10;
    GameObject* up = btnUPLV ? &btnUPLV->gameObject() : nullptr;
    if (PropertyDetials* details = propertyDetials.get()) details->showDetials(roleType, roleI);
    // At the top level, for instance 10 of 10, there is nothing left to sell: both upgrade buttons
    // go and the costs are not filled in. The properties above have already been drawn.
    if (curRoleLv >= maxLevel) {
        if (up) up->SetActive(false);
        SetShown(btnMAXLV, false);
        return;
    }
    if (up) up->SetActive(true);
    SetShown(btnMAXLV, true);
    if (table) {
        for (const auto& c : costMaxLv)
            SettleBtnContrl::ShowBuyCost(c.get(), table->maxLevelCost);
        // The cost is looked up by the current level, so a role at level 3 shows the entry for 3.
        const CostDatas one = table->GetRoleUpLVCost(curRoleLv);
        if (ShowCostBtn* c = costUpLv.get()) c->setShowBtn(one.costType, one.costNum);
    }
    SetShown(uplvTF, !beFreeUpLv);
    SetShown(freeuplvTF, beFreeUpLv);
    if (beFreeUpLv) return;
    // The video takes the place of the paid step, once per role.
    ADControl* ad = ADControl::instance;
    // Level 9 still passes this test. Only the single paid step is hidden; the button for the
    // maximum level stays.
    if (btnWatchVideo && curRoleLv <= 9 && ad && ad->CheckRoleToUpdateLVFree(roleType, roleI)) {
        SetShown(btnWatchVideo, true);
        if (up) up->SetActive(false);
    }
}

void PanelUpdate::OnButtonClick(GameObject* go) {
    if (!go) return;
    PlayBtnBackSound();
    if (go == btnBack.get())
        BtnBack();
    else if (go == btnMAXLV.get())
        BtnMaxLv();
    else if (btnUPLV && go == &btnUPLV->gameObject())
        BtnUpLv();
    else if (go == btnWatchVideo.get())
        OnClickToWatchVideo();
}

// While the revive screen shows, the record's HP is put back to 0 after an upgrade, so gaining a
// level does not stand in for the repair.
void PanelUpdate::KeepBrokenOnRevive() {
    if (!PanelGameRelive::bePanelActive() || !Data::self) return;
    if (Data::SavePlayer* rec = Data::self->GetSavePlayer(roleType, roleI)) {
        rec->Hp = 0;
        Data::self->SetSaveData();
    }
}

void PanelUpdate::BtnUpLv() {
    Data* d = Data::self;
    if (!d) return;
    if (TeachShowing(TeachEnum::Teach_FreeUp)) {
        d->UpRoleLv(roleType, roleI, 1);
        // Cleared before the redraw, so showDetials brings back the paid layout after the one free
        // step.
        beFreeUpLv = false;
        showDetials();
        KeepBrokenOnRevive();
        showPanel();
        GameObject* back = btnBack.get();
        PanelTeach::OpenPanel(TeachEnum::Teach_UpLV_Back, back ? &back->transform() : nullptr, d->selectChapterI);
        return;
    }
    // The last callback closes this screen, whereas BtnMaxLv passes an empty one and stays open.
    d->upLVGameRoleBuy(roleType, roleI, beFreeUpLv, BindLive(this, &PanelUpdate::Leveled),
                       BindLive(this, &PanelUpdate::BtnBack));
}

void PanelUpdate::Leveled() {
    KeepBrokenOnRevive();
    showDetials();
    showPanel();
}

void PanelUpdate::BtnMaxLv() {
    if (Data::self) Data::self->maxLVGameRoleBuy(roleType, roleI, BindLive(this, &PanelUpdate::Leveled), [] {});
}

void PanelUpdate::OnClickToWatchVideo() {
    if (ADControl* ad = ADControl::instance)
        ad->SetWatchVideo(static_cast<int>(WatchVideoSite::观看视频免费升级),
                          BindLive(this, &PanelUpdate::VideoWatched));
}

void PanelUpdate::VideoWatched(bool ok) {
    if (!ok) return;
    if (UiMgr::self)
        if (PanelShowTips* tips = UiMgr::self->panelShowTips.get()) tips->ShowWordTips("观看成功，免费升级了一次！");
    if (Data::self) Data::self->UpRoleLv(roleType, roleI, 1);
    // Must come before Leveled, because the redraw there asks CheckRoleToUpdateLVFree whether to
    // offer the video again.
    if (ADControl::instance) ADControl::instance->SetRoleToUpdateLVFreeTime(roleType, roleI);
    Leveled();
}

// The screens are tested one by one, since more than one may be open, and closed ones are left
// alone.
void PanelUpdate::showPanel() {
    if (PanelLevelGoal::bePanelActive())
        if (GoalPush* p = PanelLevelGoal::self->goalPush.get()) p->showPushDetails();
    if (PanelLevelGoalEndLess::bePanelActive())
        if (GoalPush* p = PanelLevelGoalEndLess::self->goalPush.get()) p->showPushDetails();
    if (PanelBattlePKGoal::bePanelActive())
        if (GoalPush* p = PanelBattlePKGoal::self->goalPush.get()) p->showPushDetails();
    if (PanelGameSuccess::bePanelActive()) PanelGameSuccess::self->showSettlePushPay();
    if (PanelGameFail::bePanelActive()) PanelGameFail::self->showSettlePushPay();
    if (PanelEndLessSettle::bePanelActive()) PanelEndLessSettle::self->showSettlePushPay();
}

void PanelUpdate::exitPanel() {
    gameObject().SetActive(false);
}

void PanelUpdate::BtnBack() {
    // BtnUpLv points this tutorial step at btnBack, so the step is ended before the button
    // disappears with the panel.
    if (TeachShowing(TeachEnum::Teach_UpLV_Back)) PanelTeach::self->SetEndTeach(TeachEnum::Teach_UpLV_Back);
    exitPanel();
    // Follows only a free opening. Without a repair button the tutorial is still opened, with a
    // null target.
    if (beFreeRelive && PanelGameRelive::self) {
        GameObject* repair = PanelGameRelive::self->btnRepair.get();
        PanelTeach::OpenPanel(TeachEnum::Teach_Relive_Free, repair ? &repair->transform() : nullptr,
                              Data::self ? Data::self->selectChapterI : 0);
    }
}

void PanelUpdate::Register(TypeBuilder<PanelUpdate>& t) {
    using P = PanelUpdate;
    t.base<PanelBase>()
        .field("propertyDetials", &P::propertyDetials)
        .field("sortTF", &P::sortTF)
        .field("costMaxLv", &P::costMaxLv)
        .field("costUpLv", &P::costUpLv)
        .field("btnBack", &P::btnBack)
        .field("btnMAXLV", &P::btnMAXLV)
        .field("btnUPLV", &P::btnUPLV)
        .field("btnWatchVideo", &P::btnWatchVideo)
        .field("uplvTF", &P::uplvTF)
        .field("freeuplvTF", &P::freeuplvTF);
}
