/*
 * Offers the player a revive after the tank or the plane is destroyed, and carries it out or
 * passes on to the mode's defeat. OpenPanel may be called repeatedly: openPanel marks who is down,
 * chooses the vehicle to offer on the first showing only, and lets showDetials draw it. Paid,
 * tutorial and video revives all end in RoleRelive, which moves on to the other fallen vehicle or
 * closes the panel. The offer lives in roleType and roleI, and the two dead flags say what is
 * still waiting. The pause follows the panel's visibility through OnEnable and OnDisable.
 */
#include "game/level/PanelGameRelive.h"

#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/Data.h"
#include "game/core/GameMode.h"
#include "game/core/SoundEffectMgr.h"
#include "game/core/TimeScale.h"
#include "game/garage/PanelUpdate.h"
#include "game/garage/RoleCostData.h"
#include "game/garage/ShowPlanes.h"
#include "game/garage/ShowTanks.h"
#include "game/level/PanelGameFail.h"
#include "game/level/PanelTeach.h"
#include "game/level/TeachMgr.h"
#include "game/modes/BattleMode.h"
#include "game/modes/PanelEndLessSettle.h"
#include "game/player/FollowC.h"
#include "game/player/Player.h"
#include "game/services/ADControl.h"
#include "game/services/ConsumeLog.h"
#include "game/services/Logment.h"
#include "game/services/LogmentMgr.h"
#include "game/services/PageLog.h"
#include "game/services/TarvicManager.h"
#include "game/shop/PanelRMBTips.h"
#include "game/shop/PaymentData.h"
#include "game/ui/GamePanel.h"
#include "game/ui/PanelShowTips.h"

#include <string>

using namespace eng;

PanelGameRelive* PanelGameRelive::self = nullptr;
int PanelGameRelive::openCalls = 0;

namespace {

void Show(const Ref<GameObject>& go, bool show) {
    if (GameObject* g = go.get()) g->SetActive(show);
}

Transform* TF(const Ref<GameObject>& go) {
    GameObject* g = go.get();
    return g ? &g->transform() : nullptr;
}

int Chapter() {
    return Data::self ? Data::self->selectChapterI : 0;
}

// Picks the plane or the tank list and checks the index, giving null after logging a bad one. The
// pointer leads into the saved list itself, not to a copy, so writing Hp through it changes the
// player's record.
Data::SavePlayer* SaveOf(RoleType type, int i) {
    Data* d = Data::self;
    if (!d) return nullptr;
    auto& list = type == RoleType::T_Plane ? d->_saveFollowC : d->_savePlayers;
    if (i < 0 || i >= static_cast<int>(list.size())) {
        Log::Error("PanelGameRelive: no saved ", type == RoleType::T_Plane ? "plane " : "tank ", i);
        return nullptr;
    }
    return &list[i];
}

// Replaces only the first "{0}", which is the 3 characters cut out by replace. With n = 3,
// "今日还可免费{0}次" becomes "今日还可免费3次"; a pattern without the marker comes back unchanged.
std::string Format(const std::string& pattern, int n) {
    std::string s = pattern;
    if (auto at = s.find("{0}"); at != std::string::npos) s.replace(at, 3, std::to_string(n));
    return s;
}

} // namespace

// Only the scene references and the callable methods are registered. The offer's state, such as
// roleType, costNum and the dead flags, is filled in while running by openPanel and showDetials.
void PanelGameRelive::Register(TypeBuilder<PanelGameRelive>& t) {
    t.base<PanelBase>()
        .field("reliveWordTX", &PanelGameRelive::reliveWordTX)
        .field("showTanks", &PanelGameRelive::showTanks)
        .field("showPlanes", &PanelGameRelive::showPlanes)
        .field("btnBack", &PanelGameRelive::btnBack)
        .field("btnRepair", &PanelGameRelive::btnRepair)
        .field("btnUpLv", &PanelGameRelive::btnUpLv)
        .field("RepairTF", &PanelGameRelive::RepairTF)
        .field("freeRepairTF", &PanelGameRelive::freeRepairTF)
        .field("btnFreeVideo", &PanelGameRelive::btnFreeVideo)
        .field("freeVideoTime", &PanelGameRelive::freeVideoTime)
        .method("OnClickToShowVideo", &PanelGameRelive::OnClickToShowVideo)
        .method("BtnBack", &PanelGameRelive::BtnBack)
        .method("exitPanel", &PanelGameRelive::exitPanel);
}

// ---- lifecycle

void PanelGameRelive::Awake() {
    self = this;
    AddEventListener({btnBack, btnRepair, btnUpLv});
    SetControlPhoneBack();
    // The video button is wired through its own Button component, since OnButtonClick has no
    // branch for it.
    if (GameObject* v = btnFreeVideo.get())
        if (Button* b = v->GetComponent<Button>())
            b->onClick.AddListener(BindLive(this, &PanelGameRelive::OnClickToShowVideo));
}

void PanelGameRelive::OnEnable() {
    SetPaused(true);
}

void PanelGameRelive::OnDisable() {
    SetPaused(false);
}

void PanelGameRelive::OnDestroy() {
    SetPaused(false);
    if (self == this) self = nullptr;
}

void PanelGameRelive::SetPaused(bool paused) {
    // Exactly one counted pause while shown, whichever way the panel goes.
    if (paused == holdsPause_) return;
    holdsPause_ = paused;
    TimeScale::SetPause(paused);
    // Speech goes silent with the pause and returns with it, but only while sound is switched on
    // as a whole.
    if (SoundEffectMgr* s = SoundEffectMgr::self; s && s->beAllSoundPlay) s->SetSpeakAudioVolume(paused ? 0.f : 1.f);
}

// ---- opening

void PanelGameRelive::OpenPanel() {
    ++openCalls;
    if (FindPanel(self, panelName)) {
        self->openPanel();
        return;
    }
    Log::Error("PanelGameRelive: no panel \"", panelName, "\"; the revive cannot be offered");
    // A successful first showing makes the same joystick call in openPanel, so it is made here as
    // well when there is no panel to show.
    if (GamePanel::self) GamePanel::self->SetJoySticMove();
}

bool PanelGameRelive::bePanelActive() {
    return IsShown(self);
}

void PanelGameRelive::openPanel() {
    Data* d = Data::self;
    if (!d) {
        Log::Error("PanelGameRelive: no game state");
        return;
    }
    // Read before the panel is activated, because it decides whether this call may choose the
    // offer. If the tank falls first and the plane falls while the panel is up, bePlaneDead is set
    // but the tank stays on offer; RoleRelive turns to the plane afterwards.
    const bool shown = gameObject().activeSelf();
    auto markTank = [&] {
        beTankDead = true;
        if (!shown) {
            roleType = RoleType::T_Tank;
            roleI = d->curPlayerI;
        }
    };
    // In the versus mode no death flag is read: the call itself counts as the player's vehicle
    // being down, and planes are left out.
    if (d->curGameMode == GameMode::对战模式) {
        markTank();
    } else {
        if (Player::self && Player::self->isDead) markTank();
        // Marked after the tank, so a plane that fell in the same moment is offered first.
        if (FollowC::self && FollowC::self->isDead) {
            bePlaneDead = true;
            if (!shown) {
                roleType = RoleType::T_Plane;
                roleI = d->curFollowCI;
            }
        }
    }
    if (!shown) {
        // Returning before the activation means that a call with nobody down neither shows the
        // panel nor pauses the game.
        if (!beTankDead && !bePlaneDead) {
            Log::Debug("PanelGameRelive: nobody is down; nothing to offer");
            return;
        }
        // Activation leads to OnEnable, which takes the pause.
        gameObject().SetActive(true);
        if (GamePanel::self) GamePanel::self->SetJoySticMove();
        // The death tutorial is decided once per showing: a refresh (the survival clock asks every frame) must
        // neither reopen the step nor take back a free revive the tutorial has granted.
        beFreeRepair = false;
        // The revive is free only if this tutorial step is still open and its overlay really
        // appeared.
        if (!TeachMgr::CheckTeachOver(TeachEnum::Teach_Dead_UP) &&
            PanelTeach::OpenPanel(TeachEnum::Teach_Dead_UP, TF(btnUpLv), d->selectChapterI)) {
            beFreeRepair = true;
            const Data::SavePlayer* rec = SaveOf(roleType, roleI);
            // A vehicle already at MaxLevel has no level-up to be led to, so the tutorial points
            // to the repair button instead.
            if (rec && RoleCostData::self && rec->level >= RoleCostData::self->MaxLevel)
                PanelTeach::OpenPanel(TeachEnum::Teach_Relive_Free, TF(btnRepair), d->selectChapterI);
        }
    }
    // Runs on refreshes too, so the price, the video button and the remaining count stay current
    // while the panel is up.
    showDetials();
}

// Redraws everything from roleType, roleI and beFreeRepair, so those have to be set before the
// call. It also stores the price that BtnRelive and RoleRelive use later, which keeps the amount
// charged equal to the amount shown.
void PanelGameRelive::showDetials() {
    const bool plane = roleType == RoleType::T_Plane;
    if (ShowTanks* t = showTanks.get()) {
        t->gameObject().SetActive(!plane);
        if (!plane) t->showTanks(roleI);
    }
    if (ShowPlanes* p = showPlanes.get()) {
        p->gameObject().SetActive(plane);
        if (plane) p->showPlanes(roleI);
    }

    const RoleCostData* table = RoleCostData::self;
    hasPrice_ = table && !table->repairCost.empty();
    if (hasPrice_) {
        // The last row of the repair table is the price, whatever the vehicle or its level. With
        // rows of 100, 200 and 300 the revive costs 300, in the currency of that last row.
        costType = table->repairCost.back().costType;
        costNum = table->repairCost.back().costNum;
    } else {
        Log::Error("PanelGameRelive: the repair table has no rows; the revive has no price");
        // A cost of 0 would look affordable, so hasPrice_ stays false and BtnRelive refuses
        // instead of reviving for nothing.
        costNum = 0;
    }
    if (Text* tx = reliveWordTX.get()) {
        const std::string name = Constant::getObjStr(costType);
        tx->text = std::to_string(costNum) + name;
        tx->gameObject().SetActive(!beFreeRepair);
    }
    Show(freeRepairTF, beFreeRepair);
    Show(RepairTF, !beFreeRepair);

    ADControl* ad = ADControl::instance;
    const auto type = static_cast<WatchVideoType>(kVideoType);
    // No video is offered during the free tutorial revive. That also keeps btnUpLv visible, since
    // exactly one of the two buttons is switched on below, and the tutorial points at btnUpLv.
    const bool video = ad && !beFreeRepair && ad->HasAd(static_cast<WatchVideoSite>(kVideoSite)) &&
                       !ad->CheckWatchVideoShowTimeOver(type);
    Show(btnFreeVideo, video);
    Show(btnUpLv, !video);
    // The remaining count is the difference of the two values: 5 and 2 give "今日还可免费3次".
    if (video)
        if (Text* tx = freeVideoTime.get())
            tx->text = Format(kVideoTimesFormat,
                              ad->GetWatchVideoShowTime(type, true) - ad->GetWatchVideoShowTime(type, false));
}

// Hiding releases the pause through OnDisable. The dead flags are cleared so that the next opening
// marks the fallen vehicles afresh; beFreeRepair is reset by openPanel at the next showing.
void PanelGameRelive::exitPanel() {
    gameObject().SetActive(false);
    beTankDead = false;
    bePlaneDead = false;
}

// ---- buttons

void PanelGameRelive::OnButtonClick(GameObject* go) {
    if (!go) return;
    if (go == btnBack.get())
        BtnBack();
    else if (go == btnRepair.get())
        BtnRelive();
    else if (go == btnUpLv.get())
        BtnUpdate();
}

// A free or affordable revive is carried out at once, a missing price stops with a log, and too
// little money opens the purchase prompt. A free revive skips the price check altogether, so it
// works even when the table has no rows.
void PanelGameRelive::BtnRelive() {
    Data* d = Data::self;
    if (!d) return;
    if (beFreeRepair || (hasPrice_ && d->costMenoyEnough(costType, costNum))) {
        if (PanelTeach* teach = PanelTeach::self) teach->SetEndTeach(TeachEnum::Teach_Relive_Free);
        RoleRelive(!beFreeRepair);
        return;
    }
    if (!hasPrice_) {
        Log::Error("PanelGameRelive: no revive price; nothing is charged and nothing revived");
        return;
    }
    // The prompt's callback only buys the pack. It does not revive, so the player has to press the
    // repair button again afterwards.
    const int pack = PanelRMBTips::GetSdkIdByShortage(costType);
    PanelRMBTips::OpenPanel(
        pack, LogmentMgr::GetRoleEnumType(roleType, roleI, LogmentMgr::RoleLogmentType::Relive),
        [pack] { PaymentData::BuyPaymentItem(pack, 1); }, [] {});
}

// Does the whole revive in order: price, full Hp in the record, the vehicle in the scene, save,
// spending log, next offer. The callers have already checked that the price can be paid.
void PanelGameRelive::RoleRelive(bool charge) {
    Data* d = Data::self;
    if (!d) return;
    // The amount is passed as a change, so a price of 300 goes in as -300.
    if (charge) d->upateGameSaveData(costType, -costNum);
    if (SoundEffectMgr* s = SoundEffectMgr::self) s->SetPlayEffectAC(s->E_Relive_Speak);

    Data::SavePlayer* rec = SaveOf(roleType, roleI);
    if (rec) rec->Hp = rec->MaxHp;
    if (roleType == RoleType::T_Plane) {
        if (FollowC::self) FollowC::self->relife();
        bePlaneDead = false;
    } else {
        // In the versus mode the round is set up again around the revived fighter: the battle
        // returns to its entrance state (进场) and the rival goes to standby (待机). The other modes
        // revive the Player directly.
        if (d->curGameMode == GameMode::对战模式) {
            if (BattleMode* battle = BattleMode::self) {
                battle->SetBattleModeState(BattleMode::BattleModeEnum::进场);
                battle->SetRestart();
                if (BattleObject* me = battle->battlePlayer.get()) me->SetRelive();
                if (BattleObject* rival = battle->battleRival.get())
                    rival->SetState(BattleObject::BattleObjState::待机);
            } else {
                Log::Error("PanelGameRelive: no PK battle to revive the fighter in");
            }
        } else if (Player::self) {
            Player::self->SetRevive();
        }
        beTankDead = false;
    }
    if (GamePanel::self) GamePanel::self->GetSkillCD();
    // Placed after both the price and the refilled Hp, so that one save covers the two changes.
    d->SetSaveData();

    // Only a revive that took the price is spending; a tutorial or video revive is not.
    if (charge && Logment::self) {
        // Every currency other than Coins is reported as diamonds.
        const CostTypeEnum kind =
            costType == Constant::T_IitemType::Coins ? CostTypeEnum::Cost_Coins : CostTypeEnum::Cost_Diamond;
        Logment::self->setConsumeLog(
            ConsumeLog(LogmentMgr::GetRoleEnumType(roleType, roleI, LogmentMgr::RoleLogmentType::Relive), kind, costNum,
                       ItemTypeEnum::Item_Buy, rec ? rec->level : 0));
    }

    // Only the revived vehicle's flag was cleared above. If both fell together, the plane was
    // offered first, so beTankDead is still set here and the panel switches to the tank without
    // closing or ending the pause. With neither flag set, the panel closes.
    if (beTankDead) {
        roleType = RoleType::T_Tank;
        roleI = d->curPlayerI;
        showDetials();
    } else if (bePlaneDead) {
        roleType = RoleType::T_Plane;
        roleI = d->curFollowCI;
        showDetials();
    } else {
        exitPanel();
    }
}

// During the death tutorial the upgrade panel is opened with its last argument true, and the
// tutorial moves on to the Teach_FreeUp step. PanelUpdate has to be opened first, because the
// button to point at is read from its instance. This panel stays open underneath.
void PanelGameRelive::BtnUpdate() {
    if (Logment::self) Logment::self->setPageGoto(PageLog(PageEnum::Page_Change, "升级", LogmentPathEnum::Path_Update));
    if (PanelTeach::bePanelActive() && PanelTeach::self->teachEnum == TeachEnum::Teach_Dead_UP) {
        PanelUpdate::OpenPanel(roleType, roleI, true);
        Transform* up = PanelUpdate::self ? PanelUpdate::self->btnUPLV.get() : nullptr;
        PanelTeach::OpenPanel(TeachEnum::Teach_FreeUp, up, Chapter());
    } else {
        PanelUpdate::OpenPanel(roleType, roleI, false);
    }
}

void PanelGameRelive::OnClickToShowVideo() {
    ADControl* ad = ADControl::instance;
    if (!ad) {
        Log::Error("PanelGameRelive: no video control");
        return;
    }
    // The offer is copied before the video starts, since roleType and roleI can change while it
    // plays. The callback compares the copies with the current offer.
    const RoleType type = roleType;
    const int index = roleI;
    // The Ref lets the callback notice that the panel was destroyed while the video was playing.
    Ref<PanelGameRelive> me(this);
    ad->SetControlWatchVideo(
        static_cast<WatchVideoType>(kVideoType), static_cast<WatchVideoSite>(kVideoSite), false,
        [me, type, index] {
            PanelGameRelive* p = me.get();
            // A video that ends after the offer was declined or moved on revives nothing.
            if (!p || !p->gameObject().activeSelf() || p->roleType != type || p->roleI != index) return;
            if (type == RoleType::T_Plane ? !p->bePlaneDead : !p->beTankDead) return;
            // The video stands in for the price, so nothing is charged and no spending is logged.
            p->RoleRelive(false);
            if (UiMgr::self && UiMgr::self->panelShowTips) UiMgr::self->panelShowTips->ShowWordTips(kVideoReviveTip);
        },
        false);
}

void PanelGameRelive::BtnBack() {
    // Closing first releases this panel's pause and clears the dead flags before the defeat takes
    // over; PanelGameFail then takes a pause of its own.
    exitPanel();
    Data* d = Data::self;
    // Without game data the normal mode (普通模式) is assumed, so declining still leads to the fail
    // screen. The versus mode opens no panel here and only sets a flag on BattleMode.
    switch (d ? d->curGameMode : GameMode::普通模式) {
    case GameMode::普通模式:
        PanelGameFail::OpenPanel();
        break;
    case GameMode::无尽模式:
        PanelEndLessSettle::OpenPanel();
        break;
    case GameMode::对战模式:
        if (BattleMode::self)
            BattleMode::self->beUnRelivePlayer = true;
        else
            Log::Error("PanelGameRelive: no PK battle to end");
        break;
    }
}
